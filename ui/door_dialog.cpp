#include "ui/door_dialog.h"

#include "ui/application.h"
#include "ui/controls.h"
#include "ui/keys.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QTimer>

namespace ui {

DoorDialog::DoorDialog(QWidget* owner, int clientWidth, int clientHeight, TPosition position)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      position_(position)
{
    setFixedSize(clientWidth, clientHeight);
    setWindowTitle(ApplicationTitle());
    setPalette(ProgramPalette());
    setAutoFillBackground(true);
}

DoorDialog::~DoorDialog()
{
    // The style keeps the pictures of the buttons and frames it drew in this
    // door, keyed by the door's palettes, which no later window shares: they
    // would only fill the cache. Let them go with the door.
    QPixmapCache::clear();
}

void DoorDialog::SetColor(TColor c) { setPalette(PaletteWithBackground(palette(), c)); }

int DoorDialog::ShowModal()
{
    modalResult_ = mrNone;
    // On Wayland a door is a transient dialog of the calendar, placed over it.
    KeepOver(this, MainForm());
    return exec();
}

void DoorDialog::SetActiveControl(QWidget* control) { activeControl_ = control; }

QWidget* DoorDialog::playingArea() const
{
    const QList<QWidget*> controls = findChildren<QWidget*>();
    for (QWidget* w : controls) {
        if (!w->isVisibleTo(this) || !w->isEnabled())
            continue;
        auto* line = qobject_cast<QLineEdit*>(w);
        auto* text = qobject_cast<QPlainTextEdit*>(w);
        if ((line && !line->isReadOnly()) || (text && !text->isReadOnly()))
            return w;
    }
    for (QWidget* w : controls)
        if (dynamic_cast<TPaintBox*>(w) && w->isVisibleTo(this))
            return w;
    return nullptr;
}

void DoorDialog::SetModalResult(int result)
{
    modalResult_ = result;
    // While the dialog is closing (FormCloseQuery, FormClose), a new result
    // only changes what that close ends with.
    if (result == mrNone || closePending_ || closing_)
        return;
    closePending_ = true;
    QTimer::singleShot(0, this, [this] {
        closePending_ = false;
        Handled([this] { closeModal(); });
    });
}

void DoorDialog::Close() { SetModalResult(mrCancel); }

void DoorDialog::closeModal()
{
    if (modalResult_ == mrNone || closing_)
        return;
    closing_ = true;
    bool canClose = true;
    FormCloseQuery(canClose);
    TCloseAction action = caHide;
    if (canClose)
        FormClose(action);
    closing_ = false;
    if (!canClose || action == caNone) {
        modalResult_ = mrNone;
        return;
    }
    done(modalResult_);
}

QAction* DoorDialog::AddAction(int shortcut, std::function<void()> onExecute)
{
    auto* a = new QAction(this);
    a->setShortcuts(ShortCutToKeys(shortcut));
    a->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(a, &QAction::triggered, this, [fn = std::move(onExecute)] { Handled(fn); });
    addAction(a);
    return a;
}

void DoorDialog::showEvent(QShowEvent* e)
{
    if (!e->spontaneous()) {
        leftProgram_ = false;
        if (position_ == poMainFormCenter && MainForm())
            CenterOn(this, MainForm());
        else
            CenterOnScreen(this);
        Handled([this] { FormShow(); });
        // The focus the window gets once it is active.
        QWidget* focus = activeControl_ ? activeControl_.data() : playingArea();
        (focus ? focus : this)->setFocus(Qt::ActiveWindowFocusReason);
    }
    QDialog::showEvent(e);
}

void DoorDialog::closeEvent(QCloseEvent* e)
{
    // The close box: the result becomes mrCancel, then the dialog is closed
    // the ordinary way, asking FormCloseQuery and FormClose.
    e->ignore();
    Close();
}

bool DoorDialog::event(QEvent* e)
{
    // Becoming active counts when it comes from another window of the
    // program (or from being shown), not when the player returns from
    // another program.
    if (e->type() == QEvent::WindowDeactivate)
        leftProgram_ = QApplication::activeWindow() == nullptr;
    if (e->type() == QEvent::WindowActivate) {
        const bool returning = leftProgram_;
        leftProgram_ = false;
        if (!returning)
            Handled([this] { FormActivate(); });
    }
    return QDialog::event(e);
}

void DoorDialog::reject()
{
    // Escape does not close a door.
}

} // namespace ui

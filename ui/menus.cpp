#include "ui/menus.h"

#include "ui/application.h"
#include "ui/door_dialog.h"
#include "ui/keys.h"

namespace ui {

TMenuItem::TMenuItem(QObject* parent, const TText& caption, int shortcut, std::function<void()> onClick)
    : QAction(caption, parent)
{
    setShortcuts(ShortCutToKeys(shortcut));
    setShortcutContext(Qt::WindowShortcut);
    QObject::connect(this, &QAction::triggered, this, [fn = std::move(onClick)] {
        if (fn)
            Handled(fn);
    });
}

TMainMenu::TMainMenu(DoorDialog* form) : QMenuBar(form), form_(form)
{
    setNativeMenuBar(false);
    fit();
}

TMenuItem* TMainMenu::AddItem(const TText& caption, int shortcut, std::function<void()> onClick)
{
    auto* item = new TMenuItem(this, caption, shortcut, std::move(onClick));
    addAction(item);
    // The shortcut works in the whole window, not only while the bar has focus.
    form_->addAction(item);
    fit();
    return item;
}

// Keeps the bar across the top and the client area below it at its size.
void TMainMenu::fit()
{
    const int h = actions().isEmpty() ? 0 : std::max(sizeHint().height(), heightForWidth(form_->width()));
    const int delta = h - barHeight_;
    if (delta != 0) {
        for (QObject* o : form_->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && w != this && !w->isWindow())
                w->move(w->x(), w->y() + delta);
        form_->setFixedSize(form_->width(), form_->height() + delta);
        barHeight_ = h;
    }
    setGeometry(0, 0, form_->width(), barHeight_);
}

} // namespace ui

#include "ui/application.h"

#include "ui/keys.h"

#include "ui/pictures.h"

#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPixmap>
#include <QPixmapCache>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QWindow>
#include <memory>

namespace ui {

namespace {
QString g_title;
QPointer<QWidget> g_mainForm;
MessageRecorder* g_recorder = nullptr;
} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // The style keeps the pictures of buttons and frames it has drawn, for
    // every palette; each door makes palettes of its own, and a closed door
    // empties the cache (see DoorDialog). Two megabytes hold what one window
    // needs many times over.
    QPixmapCache::setCacheLimit(2048);
    // Our own style and palette, not the desktop's: a dark scheme must not
    // turn a door's rules white on its light panel.
    setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    setPalette(ProgramPalette());
}

TApplication::~TApplication() = default;

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(event);
        // Each key event reaches several objects on its way; count it once,
        // at the window it was sent to.
        if (receiver->isWidgetType() && !k->isAutoRepeat()) {
            const int vk = VkForQtKey(k->key());
            if (event->type() == QEvent::KeyPress)
                KeyState::Press(vk);
            else
                KeyState::Release(vk);
        }
    } else if (event->type() == QEvent::ApplicationDeactivate) {
        KeyState::ReleaseAll();
    }
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleException(std::current_exception());
    }
    return false;
}

QString ApplicationTitle() { return g_title; }

void SetApplicationTitle(const TText& title)
{
    g_title = title;
    QApplication::setApplicationDisplayName(QString());
    QApplication::setApplicationName(title);
}

void SetDesktopEntry(const TText& id) { QGuiApplication::setDesktopFileName(id); }

void SetApplicationIcon(const char* pictureName)
{
    if (HasResourcePicture(pictureName))
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(LoadResourcePicture(pictureName))));
}

const QPalette& ProgramPalette()
{
    static const QPalette palette = [] {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        return fusion->standardPalette();
    }();
    return palette;
}

bool NativeWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

void KeepOver(QWidget* window, QWidget* over)
{
    if (!NativeWayland())
        return;
    if (!over)
        over = QApplication::activeWindow() ? QApplication::activeWindow() : MainForm();
    if (!over || over == window || !over->windowHandle())
        return;
    window->winId(); // makes the native window, so it can be told its parent
    window->windowHandle()->setTransientParent(over->windowHandle());
}

QWidget* MainForm() { return g_mainForm; }

namespace {
void centerOnArea(QWidget* window, const QRect& area)
{
    if (!area.isValid())
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}
} // namespace

void CenterOnScreen(QWidget* window)
{
    if (QScreen* s = QGuiApplication::primaryScreen())
        centerOnArea(window, s->availableGeometry());
}

void CenterOn(QWidget* window, const QWidget* other)
{
    // A minimised window still has the place it will come back to.
    centerOnArea(window, other->normalGeometry().isValid() ? other->normalGeometry() : other->geometry());
}
void SetMainForm(QWidget* w) { g_mainForm = w; }

void HandleException(std::exception_ptr e)
{
    QString text = QStringLiteral("Unbekannter Fehler");
    try {
        if (e)
            std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        text = QString::fromUtf8(ex.what());
    } catch (...) {
    }
    if (g_recorder)
        g_recorder->errors.push_back(text);
    ShowMessage(text);
}

void ShowMessage(const TText& message)
{
    const QString& text = message;
    if (g_recorder) {
        g_recorder->messages.push_back(text);
        if (g_recorder->onMessage)
            g_recorder->onMessage(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, g_title, text, QMessageBox::Ok);
    box.setPalette(ProgramPalette());
    KeepOver(&box);
    box.exec();
}

MessageRecorder::MessageRecorder() : previous_(g_recorder) { g_recorder = this; }
MessageRecorder::~MessageRecorder() { g_recorder = previous_; }

} // namespace ui


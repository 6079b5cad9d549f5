// Window kinds on every platform: the platform's hints before each show, one
// size whatever the window manager asks for, and no secondary window left
// minimised.
#include "window_kind.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "one_size_on_every_screen.h"

namespace {

// The game's main window: the window at the end of window's chain of parents.
QWidget& mainWindowOf(QWidget& window) {
    QWidget* main = &window;
    while (QWidget* parent = main->parentWidget()) main = parent->window();
    return *main;
}

class WindowKindKeeper : public QObject {
  public:
    WindowKindKeeper(QWidget& window, WindowKind kind) : QObject(&window), window_(window), kind_(kind) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_) return false;
        // A show that only brings the window back from the taskbar is the window
        // manager's, on a window it knows already.
        if (event->type() == QEvent::Show && !event->spontaneous()) writeWindowKindHints(window_, kind_);
        // Only the settings windows leave the X focus behind them under a
        // manager that never moved it there; a message box hands it back to
        // the window it speaks for itself (takeFocusBack), and noting the
        // focus as the box goes would race that hand-over.
        if (event->type() == QEvent::Hide && !event->spontaneous() && kind_ == WindowKind::Tool)
            noticeSecondaryWindowGone(window_);
        // A secondary window offers no minimise button, yet some managers give
        // it one all the same (KWin, to every dialog), and it has no taskbar
        // entry to come back from: a minimised message box would leave the game
        // blocked by a window nobody sees. It comes back at once, unless it
        // went with its main window, which brings it back with itself.
        if (event->type() == QEvent::WindowStateChange && kind_ != WindowKind::Main && window_.isMinimized())
            QTimer::singleShot(0, &window_, [this] {
                if (window_.isMinimized() && !mainWindowOf(window_).isMinimized())
                    window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
            });
        if (event->type() == QEvent::WindowStateChange) {
            // Turned down once the change is over, and the window given its one
            // size again: Windows would keep the full-screen frame's size for
            // the frame and shrink the window inside it.
            if (window_.windowState() & kOtherSizes)
                QTimer::singleShot(0, &window_, [this] {
                    window_.setWindowState(window_.windowState() & ~kOtherSizes);
                    window_.resize(window_.minimumSize());
                });
        }
        return false;
    }

  private:
    static constexpr Qt::WindowStates kOtherSizes = Qt::WindowFullScreen | Qt::WindowMaximized;
    QWidget& window_;
    WindowKind kind_;
};

}  // namespace

void setWindowKind(QWidget& window, WindowKind kind) {
    window.installEventFilter(new WindowKindKeeper(window, kind));
    // Whenever the game's keyboard focus goes nowhere (a window closed, another
    // program took over, or Qt gave up on a window that never got the focus),
    // the X focus shows whether it is really gone; once Qt's own change is over.
    if (kind == WindowKind::Main)
        QObject::connect(qApp, &QApplication::focusChanged, &window, [](QWidget*, QWidget* now) {
            if (!now) QTimer::singleShot(0, qApp, [] { noticeFocusKept(); });
        });
    keepOneSizeOnEveryScreen();
}

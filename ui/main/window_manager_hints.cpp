// Window kinds on every platform: the platform's hints before each show, and
// one size whatever the window manager asks for.
#include "ui/main/window_manager_hints.h"

#include <QEvent>
#include <QWidget>

namespace {

class WindowKindKeeper : public QObject {
  public:
    WindowKindKeeper(QWidget& window, WindowKind kind) : QObject(&window), window_(window), kind_(kind) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_) return false;
        // A show that only brings the window back from the taskbar is the window
        // manager's, on a window it knows already.
        if (event->type() == QEvent::Show && !event->spontaneous()) WriteWindowKindHints(window_, kind_);
        if (event->type() == QEvent::WindowStateChange) {
            constexpr Qt::WindowStates kOtherSizes = Qt::WindowFullScreen | Qt::WindowMaximized;
            if (window_.windowState() & kOtherSizes)
                window_.setWindowState(window_.windowState() & ~kOtherSizes);
        }
        return false;
    }

  private:
    QWidget& window_;
    WindowKind kind_;
};

}  // namespace

void SetWindowKind(QWidget& window, WindowKind kind) {
    window.installEventFilter(new WindowKindKeeper(window, kind));
}

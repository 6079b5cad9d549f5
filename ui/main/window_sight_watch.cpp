// A window's sight: the expose state of its native window (which Qt updates
// before the expose event arrives), its minimised state, and the window
// manager's states, read again only when the manager changes one.
#include "window_sight_watch.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "window_manager_sight.h"

WindowSightWatch::WindowSightWatch(QWidget& window, Report report)
    : QObject(&window), window_(window), report_(std::move(report)) {
    sight_.exposed = false;
    window_.installEventFilter(this);
}

WindowSightWatch::~WindowSightWatch() = default;

bool WindowSightWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        if (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange) attach();
        if (event->type() == QEvent::WindowStateChange) update();
    } else if (watched == native_ && event->type() == QEvent::Expose) {
        update();
    }
    return false;
}

void WindowSightWatch::attach() {
    QWindow* native = window_.windowHandle();
    if (!native) return;
    if (native != native_) {
        if (native_) native_->removeEventFilter(this);
        native_ = native;
        native_->installEventFilter(this);
    }
    // A new native window has properties of its own.
    manager_ = watchWindowManagerSight(window_, [this] { readWindowManager(); });
    readWindowManager();
}

void WindowSightWatch::readWindowManager() {
    if (manager_) manager_->read(sight_);
    update();
}

void WindowSightWatch::update() {
    sight_.exposed = native_ && native_->isExposed();
    sight_.minimised = window_.isMinimized();
    const bool inSight = sight_.inSight();
    if (inSight == inSight_) return;
    inSight_ = inSight;
    report_(sight_);
}

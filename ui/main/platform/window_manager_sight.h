// The window manager's part of a window's sight: whether it hides the window
// (its states), rolls it up, keeps it on another workspace or shows the desktop
// in its place. X11 says so in window properties; elsewhere the toolkit's own
// expose and minimise states say all there is.
#pragma once

#include <functional>
#include <memory>

#include "window_sight.h"

class QWidget;

class WindowManagerSight {
  public:
    virtual ~WindowManagerSight() = default;
    // Fills in hidden, shaded, otherWorkspace and desktopShown as the manager has them now.
    virtual void read(WindowSight& sight) const = 0;
};

// Watches what the window manager says about window, a top-level window whose
// native window exists; calls changed, from the event loop, whenever it may have
// changed. Under no window manager, or no X11, nothing is ever hidden.
std::unique_ptr<WindowManagerSight> watchWindowManagerSight(QWidget& window, std::function<void()> changed);

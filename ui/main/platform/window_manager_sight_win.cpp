// Where the toolkit reports every way a window leaves the user's sight
// (Windows): the window manager adds nothing.
#include <QWidget>

#include "window_manager_sight.h"

namespace {

class NoWindowManagerSight : public WindowManagerSight {
  public:
    void read(WindowSight&) const override {}
};

}  // namespace

std::unique_ptr<WindowManagerSight> watchWindowManagerSight(QWidget&, std::function<void()>) {
    return std::make_unique<NoWindowManagerSight>();
}

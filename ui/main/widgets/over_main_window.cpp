// A box over a secondary window, named to the window manager as the main
// window's. weston's X window manager shows a settings window (a tool window)
// without a shell surface of its own; a dialog transient for such a window
// made weston's shell follow a parent that is not there, and crash. Every
// window manager keeps a box transient for the main window above the main
// window and, being the newest and the active one, above the settings window.
#include "ui/main/widgets/over_main_window.h"

#include <QWidget>
#include <QWindow>

void standOverMainWindow(QWidget& window, QWidget& owner) {
    QWidget* main = owner.window();
    while (main->parentWidget()) main = main->parentWidget()->window();
    if (main == &window || !main->windowHandle()) return;
    window.winId();  // the native window, whose transient parent Qt writes at each show
    if (QWindow* handle = window.windowHandle()) handle->setTransientParent(main->windowHandle());
}

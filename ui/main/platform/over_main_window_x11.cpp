// A box over a secondary window, named to the X window manager as the main
// window's (WM_TRANSIENT_FOR, which Qt writes from the transient parent).
// weston's X window manager shows a settings window (a tool window) without a
// shell surface of its own; a dialog transient for such a window made weston's
// shell follow a parent that is not there, and crash. openbox, xfwm4 and KWin
// keep a modal box transient for the main window above the settings window it
// speaks for, also when that window is clicked. Under another platform plugin
// (native Wayland) Qt's own parent stands.
#include <QWidget>
#include <QWindow>

#include "over_main_window.h"
#include "x11_properties.h"

void standOverMainWindow(QWidget& window, QWidget& owner) {
    if (!xConnection()) return;
    QWidget* main = owner.window();
    while (main->parentWidget()) main = main->parentWidget()->window();
    if (main == &window || !main->windowHandle()) return;
    window.winId();  // the native window, whose transient parent Qt writes at each show
    if (QWindow* handle = window.windowHandle()) handle->setTransientParent(main->windowHandle());
}

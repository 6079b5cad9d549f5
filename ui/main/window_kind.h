// The kinds of top-level window the game shows, told to the window manager in
// full: Qt's window flags say some of it, but not which frame buttons and
// actions a fixed window has, nor that a secondary window stays out of the
// taskbar. Windows reads all of it from the flags; X11 needs the rest as
// window properties.
#pragma once

class QWidget;

enum class WindowKind {
    Main,         // fixed size, minimise and close, in the taskbar
    Tool,         // thin title bar, close only, no icon, not in the taskbar
    FixedDialog,  // fixed size, close only, not in the taskbar
};

// Called once by each window as it is built. The hints are written every time
// the window is about to show, before the window manager first sees it.
void SetWindowKind(QWidget& window, WindowKind kind);

// What the game tells the window manager beyond Qt's window flags: the kind of
// each top-level window (the flags do not say which frame buttons and actions a
// fixed window has, nor that a secondary window stays out of the taskbar), and
// which window gets the focus back. Windows reads all of it from the flags and
// from Qt; X11 needs the rest as window properties and messages.
#pragma once

class QWidget;

enum class WindowKind {
    Main,         // fixed size, minimise and close, in the taskbar
    Tool,         // thin title bar, close only, no icon, not in the taskbar
    FixedDialog,  // fixed size, close only, not in the taskbar
};

// The platform's hints for window's kind, written just before it shows
// (setWindowKind, window_kind.h, calls it).
void writeWindowKindHints(QWidget& window, WindowKind kind);

// Gives window the focus, as the window a closed message box spoke for. A
// window manager gives the focus away when the box goes, and one that stamps
// the change with the time of the key that closed the box would see its change
// refused by the X server: the request leaves the stamp to the manager.
void takeFocusBack(QWidget& window);

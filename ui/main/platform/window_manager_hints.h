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

// A window manager can keep the X focus on one of the game's windows while a
// secondary window is open, and leave it there when that one closes, without
// a focus event: weston's keeps it on the main window. Qt then believes nothing
// of the game is active and the main window's menu shortcuts are dead.
// noticeSecondaryWindowGone is called as a secondary window hides: if the X
// focus is on another shown window of the game, not on the one that went, that
// window is noted, and noticeFocusKept (called then, and whenever the keyboard
// focus leaves every widget of the game) tells Qt it is active while the X
// focus stays there.
void noticeSecondaryWindowGone(QWidget& window);
void noticeFocusKept();

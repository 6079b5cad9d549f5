// Finding a program's top-level window by its title. There is no window manager
// under the test X server, so the windows are the root window's own children.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <string>

// The window's title, from _NET_WM_NAME or else WM_NAME; empty if it has none.
std::string WindowTitle(Display* display, Window window);

// The viewable window titled exactly title that belongs to process pid
// (its _NET_WM_PID), or None if there is none at the moment.
Window FindWindowByTitle(Display* display, const std::string& title, pid_t pid);

// Asks window to close, as a click on its close box under a window manager does
// (a WM_DELETE_WINDOW message).
void RequestClose(Display* display, Window window);

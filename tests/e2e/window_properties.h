// What a window tells the window manager, and what the manager answers, read
// back as X11 properties: window type, transient parent, states, Motif hints,
// allowed actions.
#pragma once

#include <X11/Xlib.h>

#include <string>
#include <vector>

// The names of the atoms in an ATOM-list property (_NET_WM_WINDOW_TYPE,
// _NET_WM_STATE, _NET_WM_ALLOWED_ACTIONS), in order; empty if it is not set.
std::vector<std::string> AtomNames(Display* display, Window window, const char* property);
bool HasAtom(Display* display, Window window, const char* property, const std::string& name);

// WM_TRANSIENT_FOR, None if it is not set.
Window TransientFor(Display* display, Window window);

// _MOTIF_WM_HINTS: which fields count, the functions and the decorations.
struct MotifHints {
    bool set = false;
    unsigned long flags = 0, functions = 0, decorations = 0;
};
MotifHints ReadMotifHints(Display* display, Window window);

// True once a window manager runs on the display (it names its check window on the root).
bool WindowManagerRuns(Display* display);

// Asks the window manager to activate window, as a click on its taskbar button would.
void ActivateWindow(Display* display, Window window);

// Asks the window manager to add a _NET_WM_STATE state to window, as its window menu would.
void AddWindowState(Display* display, Window window, const char* state);

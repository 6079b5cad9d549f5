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

// The first value of a CARDINAL property (_NET_CURRENT_DESKTOP, _NET_SHOWING_DESKTOP), -1 if it is not set.
long Cardinal(Display* display, Window window, const char* property);

// Whether window has the property at all (_NET_WM_ICON: a window icon, whatever its sizes).
bool HasProperty(Display* display, Window window, const char* property);

// WM_TRANSIENT_FOR, None if it is not set.
Window TransientFor(Display* display, Window window);

// Whether the window manager stacks upper above lower (_NET_CLIENT_LIST_STACKING, bottom first);
// false where either is not listed.
bool StackedAbove(Display* display, Window upper, Window lower);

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
// Asks for a _NET_WM_STATE state on or off (_NET_WM_STATE_SHADED rolls the window up).
void SetWindowState(Display* display, Window window, const char* state, bool on);

// Asks the window manager for this many workspaces, and to show one of them (from 0), as a pager would.
void SetWorkspaceCount(Display* display, int count);
void SwitchToWorkspace(Display* display, int workspace);
// Asks the window manager to show the desktop in place of every window, or to stop.
void ShowDesktop(Display* display, bool on);

// The kind of each of the game's top-level windows, kept from its first show on:
// the platform's hints before every show, and one size whatever the window
// manager asks for.
#pragma once

#include "window_manager_hints.h"

// Called once by each window as it is built. The hints are written every time
// the window is about to show, before the window manager first sees it. Every
// kind has one size: full screen or maximised, which window managers offer all
// the same, is turned down. A secondary window minimised on its own (KWin
// offers it to every dialog) comes back at once.
void setWindowKind(QWidget& window, WindowKind kind);

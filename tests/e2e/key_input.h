// Real key presses from outside the game: XTest makes the X server generate
// them as if they came from the keyboard, to whichever window has the focus.
#pragma once

#include <X11/Xlib.h>

#include <initializer_list>

// Presses and releases key while the modifiers (e.g. XK_Shift_L, XK_Alt_L) are held down.
void PressKey(Display* display, KeySym key, std::initializer_list<KeySym> modifiers = {});

// Presses and releases key count times.
void PressKeyTimes(Display* display, KeySym key, int count);

// Real key presses from outside the game: XTest makes the X server generate
// them as if they came from the keyboard, to whichever window has the focus.
#pragma once

#include <X11/Xlib.h>

#include <initializer_list>

// Presses and releases key while the modifiers (e.g. XK_Shift_L, XK_Alt_L) are held down.
void PressKey(Display* display, KeySym key, std::initializer_list<KeySym> modifiers = {});

// Presses and releases the key with this X key code while the modifiers are held down.
void PressKeyCode(Display* display, KeyCode key, std::initializer_list<KeySym> modifiers = {});

// The X key code of the key at an XKB place ("AC01" is where a US keyboard has
// A), whatever the layout makes it type; throws if the keyboard has no such key.
KeyCode KeyAt(Display* display, const char* place);

// Presses and releases key count times.
void PressKeyTimes(Display* display, KeySym key, int count);

// The keyboard layout of the X display the program runs on, read again whenever
// the X server's keymap changes (setxkbmap, a layout switch on the desktop).
#pragma once

#include <cstdint>

// The virtual-key code of a key of the main block pressed on the X display,
// from the key event's X key code and state (the state carries the active
// group). 0 for any other key, and when the program does not run on X11.
int DisplayMainBlockKeyCode(std::uint32_t keycode, std::uint32_t state);

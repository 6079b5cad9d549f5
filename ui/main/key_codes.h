// Turns a Qt key event into the Windows virtual-key code that steering and the
// key configuration work in, on every platform, whatever shift or lock state is held.
#pragma once

class QKeyEvent;

// The virtual-key code of a Qt key (Qt::Key value); keypad says the key is on the
// numeric keypad. 0 for a key that has no code.
int windowsKeyCode(int qtKey, bool keypad);

// The virtual-key code of a key event. On Windows it is the native virtual key;
// on X11 a key of the main block gets the code Windows gives it under the
// layout in use (main_block_keys.h), and every other key its Qt key's code.
int windowsKeyCode(const QKeyEvent& event);

// The Windows virtual-key code that the platform itself gives a key event: on
// Windows its native virtual key; on X11 the code Windows gives a key of the
// main block under the layout in use (main_block_keys.h), read from the X
// server's keymap again whenever it changes (setxkbmap, a layout switch on the
// desktop). Called by the key-code translation for every key event.
#pragma once

class QKeyEvent;

// 0 when the platform gives no code for the key (a key outside the main block
// on X11, another platform plugin than the native one): the Qt key decides then.
int nativeKeyCode(const QKeyEvent& event);

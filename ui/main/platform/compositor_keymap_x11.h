// The keyboard layout of the Wayland compositor the game runs on natively: the
// keymap it sends every client, read on a connection of the game's own, so
// that a key's number in a Wayland key event names its place as on X11.
#pragma once

class KeyboardLayout;

// The compositor's layout as it stands now (a new keymap it has sent since is
// taken first); null unless the game runs on Qt's Wayland platform and the
// compositor has sent a keymap.
const KeyboardLayout* compositorKeyboardLayout();

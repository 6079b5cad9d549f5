// A keyboard layout read with libxkbcommon: which key of the main block an X key
// code is, and what that key types without any modifier in each group of the
// layout. From it comes the virtual-key code Windows gives for the same key.
// The X server's key codes and those a Wayland compositor hands its clients
// (the evdev code + 8) name the same places.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "main_block_keys.h"

struct xkb_context;
struct xkb_keymap;
struct xcb_connection_t;

class KeyboardLayout {
  public:
    // The layout the system's XKB rules make of these names ("fr", "de", "ru";
    // several groups as "us,ru"); null if they name no layout.
    static std::unique_ptr<KeyboardLayout> fromNames(const char* layout, const char* variant = "");
    // The layout the X server gives its core keyboard now; null if it cannot be read.
    static std::unique_ptr<KeyboardLayout> fromX11(xcb_connection_t* connection, std::int32_t device);
    // The layout a Wayland compositor sends its clients, as XKB keymap text; null if it is none.
    static std::unique_ptr<KeyboardLayout> fromText(const char* keymap);

    ~KeyboardLayout();
    KeyboardLayout(const KeyboardLayout&) = delete;
    KeyboardLayout& operator=(const KeyboardLayout&) = delete;

    // The code of the key with this X key code in this group (group 0 is the
    // first layout); 0 for a key outside the main block.
    int mainBlockCode(std::uint32_t keycode, std::uint32_t group) const;
    // The first group in which the key with this X key code types keysym at
    // some level; 0 where none does.
    std::uint32_t groupTyping(std::uint32_t keycode, std::uint32_t keysym) const;
    // The X key code of the key at an XKB place ("AC01"); 0 if there is none.
    std::uint32_t keycodeAt(const char* place) const;

  private:
    KeyboardLayout(xkb_context* context, xkb_keymap* keymap);

    xkb_context* context_;
    xkb_keymap* keymap_;
    // The X key code of each key of the main block, and its code in each group.
    std::array<std::uint32_t, kMainBlockKeys> keycodes_{};
    std::vector<std::array<int, kMainBlockKeys>> codes_;
};

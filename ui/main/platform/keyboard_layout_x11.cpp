// Asking libxkbcommon for a key's place and its symbol without modifiers.
#include "keyboard_layout_x11.h"

#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <string>

// Three factories obtain an XKB keymap from rule names, an X device or keymap text, and the
// constructor turns it into tables: the key code at each main-block place and one row of codes per
// group. mainBlockCode answers from those tables alone, while groupTyping and keycodeAt query the
// keymap, which therefore lives as long as the object. The tables are filled once, so a changed
// keymap needs a new object.
std::unique_ptr<KeyboardLayout> KeyboardLayout::fromNames(const char* layout, const char* variant) {
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (context == nullptr) return nullptr;
    const xkb_rule_names names{"evdev", "pc105", layout, variant, ""};
    xkb_keymap* keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (keymap == nullptr) {
        xkb_context_unref(context);
        return nullptr;
    }
    // The constructor is private, which rules out make_unique; the new object takes over both
    // references and its destructor releases them.
    return std::unique_ptr<KeyboardLayout>(new KeyboardLayout(context, keymap));
}

std::unique_ptr<KeyboardLayout> KeyboardLayout::fromX11(xcb_connection_t* connection, std::int32_t device) {
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (context == nullptr) return nullptr;
    xkb_keymap* keymap =
        xkb_x11_keymap_new_from_device(context, connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (keymap == nullptr) {
        xkb_context_unref(context);
        return nullptr;
    }
    return std::unique_ptr<KeyboardLayout>(new KeyboardLayout(context, keymap));
}

std::unique_ptr<KeyboardLayout> KeyboardLayout::fromText(const char* keymap) {
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (context == nullptr) return nullptr;
    xkb_keymap* map =
        xkb_keymap_new_from_string(context, keymap, XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (map == nullptr) {
        xkb_context_unref(context);
        return nullptr;
    }
    return std::unique_ptr<KeyboardLayout>(new KeyboardLayout(context, map));
}

KeyboardLayout::KeyboardLayout(xkb_context* context, xkb_keymap* keymap)
    : context_(context), keymap_(keymap) {
    for (std::size_t n = 0; n < kMainBlockKeys; ++n)
        keycodes_[n] = keycodeAt(std::string(mainBlockPlace(n)).c_str());
    const xkb_layout_index_t groups = xkb_keymap_num_layouts(keymap_);
    for (xkb_layout_index_t group = 0; group < groups; ++group) {
        std::array<std::uint32_t, kMainBlockKeys> symbols{};
        for (std::size_t n = 0; n < kMainBlockKeys; ++n) {
            // A key with fewer groups than the layout wraps round to its first ones, as XKB does.
            const xkb_layout_index_t keyGroups = xkb_keymap_num_layouts_for_key(keymap_, keycodes_[n]);
            const xkb_keysym_t* syms = nullptr;
            // The zero test on keyGroups must come before the modulo. With four groups in the
            // layout and two on the key, group 3 reads the key's group 1. A missing key, or a
            // level holding no symbol or several, leaves 0 in symbols.
            if (keycodes_[n] != 0 && keyGroups != 0 &&
                xkb_keymap_key_get_syms_by_level(keymap_, keycodes_[n], group % keyGroups, 0, &syms) == 1)
                symbols[n] = syms[0];
        }
        codes_.push_back(mainBlockCodes(symbols));
    }
}

KeyboardLayout::~KeyboardLayout() {
    xkb_keymap_unref(keymap_);
    xkb_context_unref(context_);
}

int KeyboardLayout::mainBlockCode(std::uint32_t keycode, std::uint32_t group) const {
    // Places the keymap lacks are stored as key code 0, so 0 must not reach the search, where it
    // would match one of them.
    if (keycode == 0 || codes_.empty()) return 0;
    for (std::size_t n = 0; n < kMainBlockKeys; ++n)
        if (keycodes_[n] == keycode) return codes_[group % codes_.size()][n];
    return 0;
}

// Searches groups in ascending order and every level within each, so shifted symbols count too.
// Under "us,ru" a Cyrillic letter gives 1, but a symbol found in both groups gives 0, the same
// answer as one found nowhere.
std::uint32_t KeyboardLayout::groupTyping(std::uint32_t keycode, std::uint32_t keysym) const {
    const xkb_layout_index_t groups = xkb_keymap_num_layouts_for_key(keymap_, keycode);
    for (xkb_layout_index_t group = 0; group < groups; ++group) {
        const xkb_level_index_t levels = xkb_keymap_num_levels_for_key(keymap_, keycode, group);
        for (xkb_level_index_t level = 0; level < levels; ++level) {
            const xkb_keysym_t* syms = nullptr;
            const int count = xkb_keymap_key_get_syms_by_level(keymap_, keycode, group, level, &syms);
            for (int n = 0; n < count; ++n)
                if (syms[n] == keysym) return group;
        }
    }
    return 0;
}

std::uint32_t KeyboardLayout::keycodeAt(const char* place) const {
    const xkb_keycode_t keycode = xkb_keymap_key_by_name(keymap_, place);
    return keycode == XKB_KEYCODE_INVALID ? 0 : keycode;
}

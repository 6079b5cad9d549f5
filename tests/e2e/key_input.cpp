// Key presses through the XTest extension.
#include "tests/e2e/key_input.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace {

// Finds the key by symbol under the layout in force at the call. Shift level is not part of the
// result: XK_a and XK_A give the same code, so a caller wanting the shifted one passes the
// modifier.
KeyCode Code(Display* display, KeySym key) {
    const KeyCode code = XKeysymToKeycode(display, key);
    if (code == 0) throw std::runtime_error(std::string("no key code for ") + XKeysymToString(key));
    return code;
}

void Send(Display* display, KeySym key, bool down) {
    XTestFakeKeyEvent(display, Code(display, key), down, CurrentTime);
}

}  // namespace

void PressKey(Display* display, KeySym key, std::initializer_list<KeySym> modifiers) {
    for (KeySym modifier : modifiers) Send(display, modifier, true);
    Send(display, key, true);
    Send(display, key, false);
    // Last pressed, first released: Shift then Alt down means Alt then Shift up. The decrement
    // comes first because end() is past the last element.
    for (auto m = modifiers.end(); m != modifiers.begin();) Send(display, *--m, false);
    // Wait until the server has generated the events, so they are ordered before anything the test does next.
    XSync(display, False);
}

// Only the modifiers are looked up by symbol, so the layout cannot change which main key is
// pressed.
void PressKeyCode(Display* display, KeyCode key, std::initializer_list<KeySym> modifiers) {
    for (KeySym modifier : modifiers) Send(display, modifier, true);
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    for (auto m = modifiers.end(); m != modifiers.begin();) Send(display, *--m, false);
    XSync(display, False);
}

KeyCode KeyAt(Display* display, const char* place) {
    // A mask of 0 asks for no map parts; the names come from the next call.
    XkbDescPtr keyboard = XkbGetMap(display, 0, XkbUseCoreKbd);
    if (keyboard == nullptr) throw std::runtime_error("no XKB keyboard");
    KeyCode found = 0;
    if (XkbGetNames(display, XkbKeyNamesMask, keyboard) == Success) {
        // Key names fill four bytes without a guaranteed terminator, hence the bounded comparison.
        // Zero can mean "not found" because X key codes start at 8.
        for (int code = keyboard->min_key_code; code <= keyboard->max_key_code && found == 0; ++code)
            if (std::strncmp(keyboard->names->keys[code].name, place, XkbKeyNameLength) == 0)
                found = KeyCode(code);
    }
    // Freed before the throw, so a failed search releases it too.
    XkbFreeKeyboard(keyboard, 0, True);
    if (found == 0) throw std::runtime_error(std::string("no key at ") + place);
    return found;
}

void PressKeyTimes(Display* display, KeySym key, int count) {
    for (int i = 0; i < count; ++i) PressKey(display, key);
}

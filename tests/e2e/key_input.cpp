// Key presses through the XTest extension.
#include "tests/e2e/key_input.h"

#include <X11/extensions/XTest.h>

#include <stdexcept>
#include <string>

namespace {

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
    for (auto m = modifiers.end(); m != modifiers.begin();) Send(display, *--m, false);
    // Wait until the server has generated the events, so they are ordered before anything the test does next.
    XSync(display, False);
}

void PressKeyTimes(Display* display, KeySym key, int count) {
    for (int i = 0; i < count; ++i) PressKey(display, key);
}

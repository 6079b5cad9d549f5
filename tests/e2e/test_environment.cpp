// The shared X connection and game path.
#include "tests/e2e/test_environment.h"

#include <X11/extensions/XTest.h>

#include <stdexcept>

#include "tests/e2e/game_process.h"

namespace {

Display* g_display = nullptr;
std::string g_gameBinary;

// A window can vanish between finding it and reading it (a dialog closing): the
// call then fails and the caller sees an empty answer; the test must not abort.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

void InitTestEnvironment(const std::string& gameBinary) {
    g_gameBinary = gameBinary;
    g_display = XOpenDisplay(nullptr);
    if (!g_display) throw std::runtime_error("cannot open the X display (is DISPLAY set?)");
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(g_display, &event, &error, &major, &minor))
        throw std::runtime_error("the X server has no XTest extension");
    XSetErrorHandler(IgnoreError);
}

Display* TestDisplay() {
    return g_display;
}
const std::string& GameBinary() {
    return g_gameBinary;
}
bool WindowsProgram() {
    return IsWindowsProgram(g_gameBinary);
}

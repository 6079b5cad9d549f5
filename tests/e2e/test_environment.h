// What every end-to-end test shares for the whole run: the connection to the
// test X server (kept open so the server never resets between tests) and the
// path of the game binary, given on the command line.
#pragma once

#include <X11/Xlib.h>

#include <string>

// Opens the display named by DISPLAY; throws if there is none or XTest is missing.
void InitTestEnvironment(const std::string& gameBinary);

Display* TestDisplay();
const std::string& GameBinary();
// True when the game is a Windows program, run under Wine.
bool WindowsProgram();

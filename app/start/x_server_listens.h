// Whether an X server listens where DISPLAY points, however it answers: where
// Qt's X11 platform could not connect, this tells a server that refused the
// game (no authorization it accepts) from a display with no server at all.
#pragma once

#include <string>

// True if a connection to the X server of display (":7", "unix:7.0",
// "host:7") opens; it is closed again before the server is spoken to.
bool xServerListens(const std::string& display);

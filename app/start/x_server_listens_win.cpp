// Windows has no X11 platform: no X server is ever asked.
#include "x_server_listens.h"

bool xServerListens(const std::string&) {
    return false;
}

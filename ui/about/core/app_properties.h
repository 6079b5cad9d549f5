// The program properties the About box shows: its title and its version,
// whose numbers come from the build.
#pragma once

#include <string>

#include "zv_version.h"

inline constexpr char kAppTitle[] = "Zuppler Varduna";

// "Version " followed by major, minor and revision, e.g. "Version 1.0.0".
inline std::string versionText() {
    return "Version " ZV_VERSION;
}

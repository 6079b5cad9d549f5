// The line the game prints where no platform starts: what was tried, with the
// session as the user had it, and what to set; and the names of the platforms
// tried, read from Qt's messages of its plugin loading.
#include <gtest/gtest.h>

#include "no_platform_answer.h"

namespace {

struct LineCase {
    const char* what;
    SessionEnvironment session;
    std::vector<std::string> tried;
    const char* line;
};

const LineCase kLines[] = {
    {"no display at all",
     {"", "", ""},
     {"xcb"},
     "zuppler-varduna: cannot open a window: tried the Qt platform xcb with DISPLAY unset, WAYLAND_DISPLAY "
     "unset, "
     "QT_QPA_PLATFORM unset; set DISPLAY to a running X server (X11) or WAYLAND_DISPLAY to a running Wayland "
     "compositor"},
    {"the game's X11 choice with no X server",
     {":7", "", ""},
     {"xcb", "wayland"},
     "zuppler-varduna: cannot open a window: tried the Qt platforms xcb, wayland with DISPLAY=:7, "
     "WAYLAND_DISPLAY "
     "unset, QT_QPA_PLATFORM unset; set DISPLAY to a running X server (X11) or WAYLAND_DISPLAY to a running "
     "Wayland "
     "compositor"},
    {"a platform that is not installed",
     {":7", "wayland-0", "nosuch"},
     {"nosuch"},
     "zuppler-varduna: cannot open a window: tried the Qt platform nosuch with DISPLAY=:7, "
     "WAYLAND_DISPLAY=wayland-0, "
     "QT_QPA_PLATFORM=nosuch; set QT_QPA_PLATFORM to an installed platform (xcb for X11, wayland) or unset "
     "it"},
    {"nothing reported",
     {"", "", ""},
     {},
     "zuppler-varduna: cannot open a window: tried Qt's default platform with DISPLAY unset, WAYLAND_DISPLAY "
     "unset, "
     "QT_QPA_PLATFORM unset; set DISPLAY to a running X server (X11) or WAYLAND_DISPLAY to a running Wayland "
     "compositor"},
};

TEST(NoPlatformLineTest, SaysWhatWasTriedAndWhatToSet) {
    for (const LineCase& c : kLines) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(noPlatformLine(c.session, c.tried), c.line);
    }
}

struct MessageCase {
    const char* category;
    const char* message;
    std::optional<std::string> platform;
};

const MessageCase kMessages[] = {
    {"qt.qpa.plugin", "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.",
     "xcb"},
    {"qt.qpa.plugin", "Could not find the Qt platform plugin \"nosuch\" in \"/usr/lib\"", "nosuch"},
    {"qt.qpa.xcb", "could not connect to display :7", std::nullopt},
    {"default", "Could not load the Qt platform plugin \"xcb\"", std::nullopt},
    {"qt.qpa.plugin", "Could not load the Qt platform plugin \"\"", std::nullopt},
    {"qt.qpa.plugin", "Could not load the Qt platform plugin \"xcb", std::nullopt},
};

TEST(NoPlatformLineTest, ReadsThePlatformsTriedFromQtsPluginMessages) {
    for (const MessageCase& c : kMessages) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(failedPlatform(c.category, c.message), c.platform);
    }
}

}  // namespace

// The line the game prints where no platform starts: what was tried, with the
// session as the user had it, and what to set; and the names of the platforms
// tried, read from Qt's messages of its plugin loading.
#include <gtest/gtest.h>

#include "no_platform_answer.h"

namespace {

// One row of the table below: the inputs of noPlatformLine and the exact text expected for them.
// Rows are filled by position, so the order of the fields matters.
struct LineCase {
    const char* what;
    // In the order DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM; an empty string is expected to print
    // as "unset".
    SessionEnvironment session;
    // In order: the platforms that failed to load, the message of one that gave up, whether a
    // platform started without a screen, and whether the X server refused the connection.
    NoPlatformFacts facts;
    const char* line;
};

// The rows pin which advice wins. With QT_QPA_PLATFORM unset the line points to DISPLAY or
// WAYLAND_DISPLAY, with it set to another platform, and a refused connection calls for
// authorization in either case. Where no failed platform is listed, the name comes from
// QT_QPA_PLATFORM without its options, so "linuxfb:fb=/dev/fb7" gives linuxfb, and "Qt's default
// platform" stands in if that is unset too. A reported message loses its trailing newline, and is
// left out when a failed platform is listed, as with "EGL error".
const LineCase kLines[] = {
    {"no display at all",
     {"", "", ""},
     {{"xcb"}, "", false, false},
     "zuppler-varduna: cannot open a window: tried the Qt platform xcb with DISPLAY unset, WAYLAND_DISPLAY "
     "unset, "
     "QT_QPA_PLATFORM unset; set DISPLAY to a running X server (X11) or WAYLAND_DISPLAY to a running Wayland "
     "compositor"},
    {"the game's X11 choice with no X server",
     {":7", "", ""},
     {{"xcb", "wayland"}, "", false, false},
     "zuppler-varduna: cannot open a window: tried the Qt platforms xcb, wayland with DISPLAY=:7, "
     "WAYLAND_DISPLAY "
     "unset, QT_QPA_PLATFORM unset; set DISPLAY to a running X server (X11) or WAYLAND_DISPLAY to a running "
     "Wayland "
     "compositor"},
    {"a platform that is not installed",
     {":7", "wayland-0", "nosuch"},
     {{"nosuch"}, "", false, false},
     "zuppler-varduna: cannot open a window: tried the Qt platform nosuch with DISPLAY=:7, "
     "WAYLAND_DISPLAY=wayland-0, "
     "QT_QPA_PLATFORM=nosuch; set QT_QPA_PLATFORM to an installed platform (xcb for X11, wayland) or unset "
     "it"},
    {"nothing reported",
     {"", "", ""},
     {{}, "", false, false},
     "zuppler-varduna: cannot open a window: tried Qt's default platform with DISPLAY unset, WAYLAND_DISPLAY "
     "unset, "
     "QT_QPA_PLATFORM unset; set DISPLAY to a running X server (X11) or WAYLAND_DISPLAY to a running Wayland "
     "compositor"},
    {"a platform named that loads and gives up",
     {"", "", "eglfs"},
     {{}, "Could not find DRM device!\n", false, false},
     "zuppler-varduna: cannot open a window: tried the Qt platform eglfs with DISPLAY unset, WAYLAND_DISPLAY "
     "unset, QT_QPA_PLATFORM=eglfs; it gave up (Could not find DRM device!); set QT_QPA_PLATFORM to another "
     "platform (xcb for X11, wayland) or unset it"},
    {"a list of platforms named, the last giving up",
     {"", "", "nosuch;minimalegl"},
     {{"nosuch"}, "EGL error", false, false},
     "zuppler-varduna: cannot open a window: tried the Qt platform nosuch with DISPLAY unset, "
     "WAYLAND_DISPLAY "
     "unset, QT_QPA_PLATFORM=nosuch;minimalegl; set QT_QPA_PLATFORM to an installed platform (xcb for X11, "
     "wayland) or unset it"},
    {"a platform that starts without a screen, named with its options",
     {"", "", "linuxfb:fb=/dev/fb7"},
     {{}, "", true, false},
     "zuppler-varduna: cannot open a window: tried the Qt platform linuxfb with DISPLAY unset, "
     "WAYLAND_DISPLAY "
     "unset, QT_QPA_PLATFORM=linuxfb:fb=/dev/fb7; it found no screen; set QT_QPA_PLATFORM to a platform with "
     "a screen "
     "here (xcb for X11, wayland) or unset it"},
    {"an X server that refuses the game",
     {":7", "", ""},
     {{"xcb", "wayland"}, "", false, true},
     "zuppler-varduna: cannot open a window: tried the Qt platforms xcb, wayland with DISPLAY=:7, "
     "WAYLAND_DISPLAY unset, QT_QPA_PLATFORM unset; the X server at :7 refused the connection: give the game "
     "its authorization (XAUTHORITY) or have the server accept it (xhost)"},
    {"an X server that refuses the game, X11 named",
     {":7", "", "xcb"},
     {{"xcb"}, "", false, true},
     "zuppler-varduna: cannot open a window: tried the Qt platform xcb with DISPLAY=:7, WAYLAND_DISPLAY "
     "unset, "
     "QT_QPA_PLATFORM=xcb; the X server at :7 refused the connection: give the game its authorization "
     "(XAUTHORITY) or have the server accept it (xhost)"},
};

TEST(NoPlatformLineTest, SaysWhatWasTriedAndWhatToSet) {
    for (const LineCase& c : kLines) {
        // Names the row in a failure, since all rows share one assertion; EXPECT_EQ lets the
        // remaining rows run after a mismatch.
        SCOPED_TRACE(c.what);
        // The whole line is compared, so any change of wording or spacing has to be made in each
        // row that holds it.
        EXPECT_EQ(noPlatformLine(c.session, c.facts), c.line);
    }
}

struct MessageCase {
    const char* category;
    const char* message;
    // Holds nullopt where the message must yield no platform, which is not the same as an empty
    // name.
    std::optional<std::string> platform;
};

// The first two rows cover both wordings, "load" and "find", and show that only the first quoted
// text is the name, not the path after it. The others must give nothing: another category, even
// with the right wording, an empty name, and a name whose closing quote is missing.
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
        // Optionals are compared here, so a row with nullopt passes only if no platform at all is
        // returned.
        EXPECT_EQ(failedPlatform(c.category, c.message), c.platform);
    }
}

}  // namespace

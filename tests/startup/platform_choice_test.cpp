// The game runs on X11 wherever the session offers it and the user named no
// platform; a platform the user names stands, and without X11 Qt chooses.
#include "platform_choice.h"

#include <gtest/gtest.h>

namespace {

struct ChoiceCase {
    const char* what;
    SessionEnvironment session;
    std::optional<std::string> choice;
};

const ChoiceCase kCases[] = {
    {"an X11 session", {":0", "", ""}, "xcb;wayland"},
    {"a Wayland session with XWayland", {":0", "wayland-0", ""}, "xcb;wayland"},
    {"a Wayland session without XWayland", {"", "wayland-0", ""}, std::nullopt},
    {"no session at all", {"", "", ""}, std::nullopt},
    {"the user's wayland", {":0", "wayland-0", "wayland"}, std::nullopt},
    {"the user's xcb", {":0", "", "xcb"}, std::nullopt},
    {"the user's platform without a display", {"", "", "offscreen"}, std::nullopt},
};

TEST(PlatformChoiceTest, X11FirstWhereTheSessionOffersItAndTheUserNamedNone) {
    for (const ChoiceCase& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(choosePlatform(c.session), c.choice);
    }
}

}  // namespace

// The About box's System Info button, pressed through the real window (Alt+S,
// its access key). Where the registry names the System Information program,
// the Wine tier puts a stand-in there and names its marker files:
//   ZV_SYSINFO_MARKER     the file the stand-in leaves when it starts
//   ZV_SYSINFO_DECOY      the file a decoy leaves, which only a path split at
//                         its first space would start
// The button must start the stand-in by its exact path. Without them (on Linux,
// or with the registry values gone) it shows the message box instead.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/e2e/game_fixture.h"
#include "tests/e2e/wait_until.h"

namespace {

const char* const kAboutTitle = "About Zuppler Varduna";
// The message box is titled like the game.
const char* const kMessageTitle = "Zuppler Varduna";

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool Exists(const std::string& path) {
    return std::ifstream(path).good();
}

}  // namespace

class SystemInfoTest : public GameTest {
  protected:
    // Opens the About box from the Help menu and presses its System Info button.
    void PressSystemInfo() {
        ASSERT_TRUE(OpenFromMenu(XK_h, XK_a, kAboutTitle));
        Press(XK_s, {XK_Alt_L});
    }

    const std::string marker_ = Environment("ZV_SYSINFO_MARKER");
    const std::string decoy_ = Environment("ZV_SYSINFO_DECOY");
};

TEST_F(SystemInfoTest, ButtonStartsTheProgramTheRegistryNames) {
    if (marker_.empty()) GTEST_SKIP() << "no System Information program is installed here";
    std::remove(marker_.c_str());
    std::remove(decoy_.c_str());
    PressSystemInfo();
    ASSERT_TRUE(WaitForGame([&] { return Exists(marker_); })) << "the program did not start: no " << marker_;
    // It got its own path as its one argument, whole.
    EXPECT_TRUE(WaitForGame([&] {
        std::ostringstream text;
        text << std::ifstream(marker_).rdbuf();
        return text.str() == "1";
    })) << "the program's command line was split";
    EXPECT_FALSE(Exists(decoy_)) << "the decoy started: the path was split at a space";
    EXPECT_FALSE(Shows(kMessageTitle)) << "the message box showed although the program started";
}

TEST_F(SystemInfoTest, ButtonWithoutTheProgramShowsTheMessage) {
    if (!marker_.empty()) GTEST_SKIP() << "a System Information program is installed here";
    PressSystemInfo();
    const Window box = WaitForWindow(kMessageTitle);
    ASSERT_NE(box, None) << "no message box \"" << kMessageTitle << "\" appeared";
    ASSERT_TRUE(WaitForFocus(box)) << "the message box did not take the keyboard focus";
    Press(XK_Return);
    EXPECT_TRUE(WaitForWindowGone(kMessageTitle)) << "Enter did not close the message box";
    EXPECT_TRUE(Shows(kAboutTitle)) << "the About box went with the message";
}

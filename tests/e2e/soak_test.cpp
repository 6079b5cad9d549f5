// A minute of a restless player: random real keys and shortcuts, the three
// windows opened from the menus and closed again, the main window clicked back
// into focus now and then. The game must stay alive and responsive, print
// nothing on its standard error, and its resident memory must not grow by
// more than 5 % from the first half of the run (the warm-up, in which fonts,
// glyphs, code and the style's picture cache come in as each kind of window
// shows for the first time) to the second. Memory is read at quiet moments:
// every window but the main one closed, as its close box would close it.
// ZV_SOAK_SECONDS sets the length (60 s by default), ZV_SEED the seed.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "tests/e2e/game_fixture.h"
#include "tests/e2e/wait_until.h"
#include "tests/e2e/window_finder.h"

using SoakTest = GameTest;

namespace {

// Keys a player may hit anywhere. Alt+G is left out on purpose: its menu's
// access key X ends the program, which is the one thing a soak must not do.
const KeySym kKeys[] = {
    XK_Up,     XK_Down,      XK_Left,      XK_Right, XK_w,           XK_x,         XK_a,      XK_d,
    XK_b,      XK_q,         XK_z,         XK_1,     XK_9,           XK_space,     XK_Tab,    XK_Return,
    XK_Escape, XK_BackSpace, XK_Home,      XK_End,   XK_Page_Up,     XK_Page_Down, XK_Insert, XK_Delete,
    XK_KP_5,   XK_KP_Add,    XK_grave,     XK_minus, XK_bracketleft, XK_semicolon, XK_slash,  XK_F1,
    XK_F2,     XK_F3,        XK_F3,        XK_F3,    XK_F4,          XK_F5,        XK_F8,     XK_F9,
    XK_F12,    XK_Shift_L,   XK_Control_L, XK_Alt_L, XK_Caps_Lock,   XK_Pause,
};

long ResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// The message boxes hold the whole program until they are answered.
const char* const kMessageBoxes[] = {"Key Conflict", "Zuppler Varduna"};

// Every window the game may open besides the main one, message boxes first.
const char* const kOtherWindows[] = {"Key Conflict", "Zuppler Varduna", "About Zuppler Varduna",
                                     "Customize Control ...", "Game Option"};

double Setting(const char* name, double fallback) {
    const char* text = std::getenv(name);
    return text ? std::strtod(text, nullptr) : fallback;
}

}  // namespace

TEST_F(SoakTest, RandomKeysAndWindowsForAMinute) {
    const auto seed = static_cast<std::uint64_t>(
        Setting("ZV_SEED", double(std::chrono::steady_clock::now().time_since_epoch().count() % 1000000)));
    std::cout << "[ soak     ] seed " << seed << " (ZV_SEED replays the key choices)\n";
    std::mt19937_64 random(seed);
    auto chance = [&](double p) { return std::bernoulli_distribution(p)(random); };

    Screenshot shot;
    ASSERT_TRUE(StartGame(shot)) << "F2 then F3 never showed the arena";

    const double seconds = Setting("ZV_SOAK_SECONDS", 60);
    long events = 0;
    // One half of the run: random events until the time is up.
    auto play = [&](double forSeconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(forSeconds);
        while (std::chrono::steady_clock::now() < end) {
            if (chance(0.04)) {
                // One of the three windows, from its menu.
                switch (std::uniform_int_distribution<int>(0, 2)(random)) {
                    case 0:
                        Press(XK_o, {XK_Alt_L}), Press(XK_p);
                        break;
                    case 1:
                        Press(XK_o, {XK_Alt_L}), Press(XK_g);
                        break;
                    default:
                        Press(XK_h, {XK_Alt_L}), Press(XK_a);
                        break;
                }
            } else if (chance(0.05)) {
                // A click: on a message box that waits for an answer, else on the main window.
                Window target = mainWindow_;
                for (const char* title : kMessageBoxes)
                    if (Window box = FindWindowByTitle(display(), title, game().pid()); box != None)
                        target = box;
                Focus(target);
            } else {
                const KeySym key =
                    kKeys[std::uniform_int_distribution<std::size_t>(0, std::size(kKeys) - 1)(random)];
                if (chance(0.1)) {
                    Press(key, {XK_Shift_L});
                } else if (chance(0.03)) {
                    Press(key, {XK_Control_L});
                } else {
                    Press(key);
                }
            }
            if (++events % 200 == 0 && !game().Running()) return;
            std::this_thread::sleep_for(
                std::chrono::milliseconds(std::uniform_int_distribution<int>(2, 25)(random)));
        }
    };
    // Closes every other window as its close box would, then reads the resident memory.
    auto quietResident = [&]() -> long {
        for (int round = 0; round < 4; ++round) {
            for (const char* title : kOtherWindows) {
                if (Window w = FindWindowByTitle(display(), title, game().pid()); w != None) {
                    RequestClose(display(), w);
                    WaitForWindowGone(title);
                }
            }
        }
        Focus(mainWindow_);
        Press(XK_Escape);  // closes a menu left open
        // Let closed windows be deleted and the screen settle before reading.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        return ResidentKiB(game().pid());
    };

    play(seconds / 2);
    ASSERT_TRUE(game().Running()) << "the game ended during the warm-up, after " << events << " events";
    const long warmResident = quietResident();
    play(seconds / 2);
    ASSERT_TRUE(game().Running()) << "the game ended after " << events << " events";
    const long finalResident = quietResident();

    // Still responsive: a new game shows its level message.
    Press(XK_F2);
    EXPECT_TRUE(WaitForGame([&] { return Field(Shot()).ShowsMessage(); }))
        << "F2 did not bring up the level message after " << events << " events";

    std::cout << "[ soak     ] " << events << " events in " << seconds << " s; resident memory "
              << warmResident << " KiB after the warm-up, " << finalResident << " KiB at the end\n";
    ASSERT_GT(warmResident, 0);
    EXPECT_LE(finalResident, warmResident * 105 / 100) << "resident memory grew by more than 5 %";
    EXPECT_EQ(game().ErrorOutput(), "") << "the game printed warnings";
}

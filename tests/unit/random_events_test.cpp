// A million random events against the game with the fake window: key-downs of
// any code, the menu commands in any order, ticks, and dialog OKs with any
// control values. After every event every invariant must hold. The run is
// seeded (ZV_SEED picks the seed, otherwise the clock does) and prints its
// seed, so a failure replays exactly; it stops early at ZV_SECONDS (60 s by default).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <random>

#include "auto_player.h"
#include "board_invariants.h"
#include "game_options.h"
#include "key_binding.h"
#include "scripted_environment.h"

namespace {

std::uint64_t Seed() {
    if (const char* text = std::getenv("ZV_SEED")) return std::strtoull(text, nullptr, 10);
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

double Budget() {
    if (const char* text = std::getenv("ZV_SECONDS")) return std::strtod(text, nullptr);
    return 60.0;
}

class Driver {
  public:
    explicit Driver(std::uint64_t seed) : random_(seed), environment_(double(seed % 100000)) {
        game_.load(8000, 6000);
    }

    // One random event; returns what it was, for the failure message.
    std::string Step() {
        std::uniform_int_distribution<int> pick(0, 1999);
        const int roll = pick(random_);
        if (roll < 1200) return Tick();
        if (roll < 1600) return Key(AnyCode());
        if (roll < 1860) return Key(SteeringCode());
        if (roll < 1880) return Command(&Game::P1_Game_Click, "F2");
        if (roll < 1890) return Command(&Game::P2_Game_Click, "Shift+F2");
        if (roll < 1980) return Command(&Game::Pause_Game_Click, "F3");
        if (roll < 1990) return Command(&Game::WireFrame_Click, "F8");
        if (roll < 1995) return KeysOk();
        return OptionsOk();
    }

    std::string Check() const { return CheckInvariants(game_, window_); }

    long ticks = 0;
    int highestLevel = 0;

  private:
    std::string Tick() {
        // The timer fires only while it runs; a stopped timer makes this a quiet moment.
        if (window_.interval == 0) return "tick while stopped";
        if (std::bernoulli_distribution(0.7)(random_)) SteerTowardsFood(game_);
        game_.Timer1_Timer(environment_);
        ++ticks;
        if (game_.engine.CurrentLevel > highestLevel) highestLevel = game_.engine.CurrentLevel;
        return "tick";
    }
    std::string Key(int code) {
        game_.PlayScreen_KeyDown(code);
        return "key " + std::to_string(code);
    }
    std::string Command(void (Game::*command)(), const char* name) {
        (game_.*command)();
        return name;
    }
    int AnyCode() { return std::uniform_int_distribution<int>(0, 65535)(random_); }
    int SteeringCode() {
        const int f = std::uniform_int_distribution<int>(0, int(kSteeringFunctions.size()) - 1)(random_);
        return game_.keys.*kSteeringFunctions[std::size_t(f)].key;
    }
    std::string KeysOk() {
        KeyPositions choice;
        std::uniform_int_distribution<int> position(-3, KeyCount + 2);
        // Mostly the current bindings with one or two changed, sometimes anything at all.
        choice = preselect(table_, game_.keys);
        const int changes = std::uniform_int_distribution<int>(1, 8)(random_);
        for (int i = 0; i < changes; ++i)
            choice[std::size_t(std::uniform_int_distribution<int>(0, 7)(random_))] = position(random_);
        applyKeyChoice(table_, choice, game_.keys);
        return "key dialog OK";
    }
    std::string OptionsOk() {
        std::uniform_int_distribution<int> any(-5, 600000);
        GameOptionValues values;
        values.Slider1 = std::uniform_int_distribution<int>(-2, 13)(random_);
        values.Slider2 = std::uniform_int_distribution<int>(-2, 13)(random_);
        values.Slider3 = std::uniform_int_distribution<int>(-2, 13)(random_);
        values.UpDown1 = any(random_);
        storeGameOptions(values, game_.engine);
        return "options dialog OK";
    }

    std::mt19937_64 random_;
    FakeWindow window_;
    Game game_{window_};
    ScriptedEnvironment environment_;
    const KeyTable table_ = buildKeyTable();
};

TEST(RandomEvents, AMillionEventsKeepEveryInvariant) {
    const std::uint64_t seed = Seed();
    std::cout << "seed " << seed << " (set ZV_SEED to replay)\n";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(Budget());
    Driver driver(seed);
    long events = 0;
    for (; events < 1000000; ++events) {
        const std::string what = driver.Step();
        const std::string failure = driver.Check();
        ASSERT_EQ(failure, "") << "seed " << seed << ", event " << events << " (" << what << ")";
        if ((events & 4095) == 0 && std::chrono::steady_clock::now() > deadline) break;
    }
    std::cout << events << " events, " << driver.ticks << " ticks, up to level " << driver.highestLevel
              << "\n";
    EXPECT_GT(driver.ticks, 0);
}

}  // namespace

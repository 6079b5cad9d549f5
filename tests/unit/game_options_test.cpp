// The game options dialog's logic: the speed slider against the tick interval,
// presets kept inside the controls' ranges, and what OK stores.
#include "game_options.h"

#include <gtest/gtest.h>

#include "fake_window.h"

namespace {

// GoogleTest builds a new fixture object for each test, so settings changed in one test never
// reach another.
class GameOptionsTest : public ::testing::Test {
  protected:
    // Takes plain ints so the case tables stay readable. Lives, interval and level are narrowed to
    // 16 bits, so a case must keep them within -32768 to 32767; the points are stored uncut, which
    // lets a case use 2147483647.
    void SetSettings(int lives, int points, int interval, int level) {
        engine.StartLives = static_cast<std::int16_t>(lives);
        engine.BonusLifePoints = points;
        engine.TickInterval = static_cast<std::int16_t>(interval);
        engine.InitialLevel = static_cast<std::int16_t>(level);
    }

    // Must stay above engine: members are built in the order they are declared, and engine is
    // constructed from window.
    FakeWindow window;
    SnakeEngine engine{window};
};

// The ten positions store 91 down to 1 in steps of 10. An interval between two of these shows at
// the position of the next smaller one: 55 lies between 51 and 61 and gives 5, the position that
// stores 51.
TEST(SpeedMapping, IntervalsBetweenStepsRoundDownToASlowerPosition) {
    struct Case {
        int interval;
        int position;
    };
    const Case cases[] = {{2, 10}, {10, 10}, {50, 6}, {55, 5}, {90, 2}, {100, 1}};
    for (const Case& c : cases) EXPECT_EQ(speedPosition(c.interval), c.position) << "interval " << c.interval;
}

// Position 1 takes 91 to 100 and position 10 takes 1 to 10. One step further, 101 would give 0 and
// 0 would give 11, both off the slider, so the result is held within 1 to 10.
TEST(SpeedMapping, AnyIntervalGivesAPositionOnTheSlider) {
    struct Case {
        int interval;
        int position;
    };
    const Case cases[] = {{0, 10}, {-32768, 10}, {101, 1}, {1000, 1}, {32767, 1}};
    for (const Case& c : cases) EXPECT_EQ(speedPosition(c.interval), c.position) << "interval " << c.interval;
}

TEST_F(GameOptionsTest, PresetOfTheStartUpDefaults) {
    SetSettings(5, 3000, 1, 1);
    const GameOptionValues preset = presetGameOptions(engine);
    EXPECT_EQ(preset.Slider1, 5);
    EXPECT_EQ(preset.UpDown1, 3000);
    EXPECT_EQ(preset.Slider2, 10);
    EXPECT_EQ(preset.Slider3, 1);
}

TEST_F(GameOptionsTest, PresetKeepsEveryControlInRange) {
    struct Case {
        int lives, points, interval, level;
        int slider1, upDown1, slider2, slider3;
    };
    // Two rows below the ranges, two above them, and two on their ends, which must come through
    // unchanged.
    const Case cases[] = {
        {0, 0, 0, 0, 1, 1000, 10, 1},
        {-1, -3000, -32768, -32768, 1, 1000, 10, 1},
        {11, 500001, 92, 11, 10, 500000, 1, 10},
        {32767, 2147483647, 32767, 32767, 10, 500000, 1, 10},
        {10, 1000, 91, 10, 10, 1000, 1, 10},
        {1, 500000, 1, 1, 1, 500000, 10, 1},
    };
    for (const Case& c : cases) {
        SetSettings(c.lives, c.points, c.interval, c.level);
        const GameOptionValues preset = presetGameOptions(engine);
        EXPECT_EQ(preset.Slider1, c.slider1) << "lives " << c.lives;
        EXPECT_EQ(preset.UpDown1, c.upDown1) << "points " << c.points;
        EXPECT_EQ(preset.Slider2, c.slider2) << "interval " << c.interval;
        EXPECT_EQ(preset.Slider3, c.slider3) << "level " << c.level;
    }
}

TEST_F(GameOptionsTest, OkStoresAllFourSettings) {
    SetSettings(5, 3000, 1, 1);
    // Each value differs from what SetSettings stored, so a field left unwritten fails. Speed
    // position 1 becomes interval 91.
    storeGameOptions(GameOptionValues{7, 42000, 1, 3}, engine);
    EXPECT_EQ(engine.StartLives, 7);
    EXPECT_EQ(engine.BonusLifePoints, 42000);
    EXPECT_EQ(engine.TickInterval, 91);
    EXPECT_EQ(engine.InitialLevel, 3);
}

TEST_F(GameOptionsTest, EverySpinnerValueIsStoredAsIs) {
    // 33000 is too large for a signed 16-bit number and 499000 for an unsigned one, so a narrower
    // field would fail here.
    for (int points : {1000, 32000, 33000, 65000, 499000, 500000}) {
        storeGameOptions(GameOptionValues{5, points, 10, 1}, engine);
        EXPECT_EQ(engine.BonusLifePoints, points);
    }
}

TEST_F(GameOptionsTest, OutOfRangeValuesAreStoredAtTheNearerEnd) {
    // The speed is limited as a position, not as an interval: 0 counts as position 1 and stores
    // the longest interval, 91, while 11 counts as 10 and stores 1.
    storeGameOptions(GameOptionValues{0, 0, 0, 0}, engine);
    EXPECT_EQ(engine.StartLives, 1);
    EXPECT_EQ(engine.BonusLifePoints, 1000);
    EXPECT_EQ(engine.TickInterval, 91);
    EXPECT_EQ(engine.InitialLevel, 1);
    storeGameOptions(GameOptionValues{99, 9000000, 11, 99}, engine);
    EXPECT_EQ(engine.StartLives, 10);
    EXPECT_EQ(engine.BonusLifePoints, 500000);
    EXPECT_EQ(engine.TickInterval, 1);
    EXPECT_EQ(engine.InitialLevel, 10);
}

// The speed's ten positions both ways: each stores its interval, and reopening shows
// it, as it shows every control, as OK stored it.
TEST_F(GameOptionsTest, ReopeningShowsWhatOkStored) {
    const int intervals[] = {91, 81, 71, 61, 51, 41, 31, 21, 11, 1};
    for (int position = 1; position <= 10; ++position) {
        SCOPED_TRACE("position " + std::to_string(position));
        // Position 3 gives 3 lives, 3000 points, interval 71 and level 8. The level runs against
        // the lives, and 11 - p never equals p, so swapping those two fails at every position.
        const GameOptionValues chosen{position, position * 1000, position, 11 - position};
        storeGameOptions(chosen, engine);
        EXPECT_EQ(engine.TickInterval, intervals[position - 1]);
        const GameOptionValues reopened = presetGameOptions(engine);
        EXPECT_EQ(reopened.Slider1, chosen.Slider1);
        EXPECT_EQ(reopened.UpDown1, chosen.UpDown1);
        EXPECT_EQ(reopened.Slider2, chosen.Slider2);
        EXPECT_EQ(reopened.Slider3, chosen.Slider3);
    }
}

}  // namespace

// The snake's speed at the default setting, measured from outside: the tick runs
// 64 times a second at most, and the default interval is shorter than that, so
// the head moves about 64 cells a second. The figure is printed; the test holds
// only what a loaded machine cannot change: the snake moves, and never faster
// than the timer's cap allows (a 1 ms timer taken literally would be 1000 cells a second).
#include <gtest/gtest.h>

#include <chrono>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "tests/e2e/game_fixture.h"
#include "tests/e2e/wait_until.h"

using SpeedTest = GameTest;

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    Clock::time_point when;
    int head;
};

// About 0.3 s of running, stopped early near the left wall, which the snake
// reaches less than half a second after the start.
constexpr auto kMeasureFor = std::chrono::milliseconds(300);
constexpr int kStopAtColumn = 5;
// Shorter than this says too little about the rate.
constexpr double kShortestUsefulSeconds = 0.15;

}  // namespace

TEST_F(SpeedTest, SnakeMovesAbout64CellsASecondAtTheDefaultSpeed) {
    Screenshot shot;
    ASSERT_TRUE(StartGame(shot)) << "F2 then F3 never showed the arena";

    std::vector<Sample> samples;
    WaitForGame([&] {
        // The moment of a screenshot is taken as the middle of reading it.
        const Clock::time_point before = Clock::now();
        shot = Shot();
        const Clock::time_point when = before + (Clock::now() - before) / 2;
        const std::optional<int> head = Field(shot).LeftmostInRow(30, kSnake1Colour);
        if (!head) return !samples.empty();
        samples.push_back({when, *head});
        return *head <= kStopAtColumn || when - samples.front().when >= kMeasureFor;
    });
    ASSERT_GE(samples.size(), 2u) << "the head was not seen moving along row 30";

    const Sample& first = samples.front();
    const Sample& last = samples.back();
    const double seconds = std::chrono::duration<double>(last.when - first.when).count();
    ASSERT_GE(seconds, kShortestUsefulSeconds) << "the snake was watched for only " << seconds << " s";
    const double cellsPerSecond = (first.head - last.head) / seconds;

    std::ostringstream report;
    report << std::fixed << std::setprecision(1) << cellsPerSecond;
    RecordProperty("cells_per_second", report.str());
    std::cout << "[ measured ] the head moved " << first.head - last.head << " cells in "
              << std::setprecision(3) << seconds << " s: " << report.str() << " cells per second ("
              << samples.size() << " screenshots)\n";
    EXPECT_GT(first.head, last.head) << "the head did not move";
    EXPECT_LE(cellsPerSecond, 80.0) << "faster than 64 ticks a second";
}

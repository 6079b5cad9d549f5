// The running program's randomness: numbers spread evenly over [0, 1), the same
// sequence for the same seed, different candidates for seeds a tick apart, and the
// local time of day it is seeded from.
#include "system_tick_environment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <vector>

namespace {

std::vector<double> Draw(double seed, int n) {
    SystemTickEnvironment environment;
    environment.randomize(seed);
    std::vector<double> numbers;
    for (int i = 0; i < n; ++i) numbers.push_back(environment.rnd());
    return numbers;
}

// Numbers lie in [0, 1) and fill it evenly: each tenth gets its tenth of them, so
// food can land anywhere on the board.
TEST(SystemTickEnvironment, NumbersLieInTheUnitIntervalAndFillItEvenly) {
    int tenths[10] = {};
    for (double r : Draw(43200.5, 100000)) {
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        ++tenths[static_cast<int>(r * 10)];
    }
    for (int t = 0; t < 10; ++t) EXPECT_NEAR(tenths[t], 10000, 500) << "tenth " << t;
}

TEST(SystemTickEnvironment, ASeedReplaysAndSeedsATickApartDiffer) {
    EXPECT_EQ(Draw(1234.5, 8), Draw(1234.5, 8));
    // Two ticks within one second re-seed with different fractions of a second.
    EXPECT_NE(Draw(1234.5, 2), Draw(1234.515625, 2));
    EXPECT_NE(Draw(0.0, 2), Draw(1.0, 2));
}

// The local clock's seconds since midnight, read before and after: the time of day
// lies between them, with its fraction of a second.
TEST(SystemTickEnvironment, TimeOfDayIsSecondsSinceMidnight) {
    const auto clock = [] {
        const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        std::tm local{};
        if (const std::tm* converted = std::localtime(&now)) local = *converted;
        return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    };
    SystemTickEnvironment environment;
    const int before = clock();
    const double t = environment.timeOfDay();
    const int after = clock();
    EXPECT_GE(t, 0.0);
    EXPECT_LT(t, 86401.0);
    if (after >= before) {  // not across midnight
        EXPECT_GE(t, before);
        EXPECT_LT(t, after + 1.0);
    }
}

}  // namespace

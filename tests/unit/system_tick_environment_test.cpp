// The running program's randomness: numbers in [0, 1), the same sequence for
// the same seed, and different candidates for seeds a tick apart.
#include "ui/main/system_tick_environment.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<double> Draw(double seed, int n) {
    SystemTickEnvironment environment;
    environment.Randomize(seed);
    std::vector<double> numbers;
    for (int i = 0; i < n; ++i) numbers.push_back(environment.Rnd());
    return numbers;
}

TEST(SystemTickEnvironment, NumbersLieInTheUnitInterval) {
    for (double r : Draw(43200.5, 100000)) {
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

TEST(SystemTickEnvironment, ASeedReplaysAndSeedsATickApartDiffer) {
    EXPECT_EQ(Draw(1234.5, 8), Draw(1234.5, 8));
    // Two ticks within one second re-seed with different fractions of a second.
    EXPECT_NE(Draw(1234.5, 2), Draw(1234.515625, 2));
    EXPECT_NE(Draw(0.0, 2), Draw(1.0, 2));
}

TEST(SystemTickEnvironment, TimeOfDayIsSecondsSinceMidnight) {
    SystemTickEnvironment environment;
    const double t = environment.TimeOfDay();
    EXPECT_GE(t, 0.0);
    EXPECT_LT(t, 86401.0);
}

}  // namespace

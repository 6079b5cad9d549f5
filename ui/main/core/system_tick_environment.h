// The running program's randomness: a small uniform generator re-seeded from
// the local time of day with sub-second precision, so two placements within
// one second do not draw the same candidates.
#pragma once

#include <cstdint>

#include "tick_environment.h"

class SystemTickEnvironment : public TickEnvironment {
  public:
    double timeOfDay() override;
    void randomize(double seed) override;
    double rnd() override;

  private:
    std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

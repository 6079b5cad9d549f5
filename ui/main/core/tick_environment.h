// What the tick takes from the outside world: the time of day and a uniform
// random generator re-seeded from it. Tests script both, so a game replays exactly.
#pragma once

class TickEnvironment {
  public:
    virtual ~TickEnvironment() = default;
    // Seconds since midnight, with the fraction of a second.
    virtual double timeOfDay() = 0;
    // Re-seeds the generator.
    virtual void randomize(double seed) = 0;
    // The next number in [0, 1).
    virtual double rnd() = 0;
};

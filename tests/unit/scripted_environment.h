// A tick environment whose random numbers a test lays out in advance, so food
// lands where the test wants it. Once the script runs out it goes on with a
// fixed, seeded sequence, so a long scripted game still replays exactly.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "system_tick_environment.h"
#include "tick_environment.h"

class ScriptedEnvironment : public TickEnvironment {
  public:
    explicit ScriptedEnvironment(double seed = 1.0) { fallback_.randomize(seed); }

    double timeOfDay() override { return clock; }
    void randomize(double seed) override {
        ++randomizeCalls;
        lastSeed = seed;
        calls += 'S';
    }
    double rnd() override {
        ++rndCalls;
        calls += 'R';
        if (script.empty()) return fallback_.rnd();
        const double r = script.front();
        script.pop_front();
        return r;
    }

    // Queues the two numbers that make a food candidate at (x, y); x or y 0 is a discarded candidate.
    void QueueCell(int x, int y) {
        script.push_back((x + 0.5) / 80.0);
        script.push_back((y + 0.5) / 60.0);
    }

    std::deque<double> script;
    double clock = 43200.25;
    double lastSeed = -1;
    int randomizeCalls = 0;
    int rndCalls = 0;
    std::string calls;  // 'S' for each re-seed and 'R' for each draw, in order

  private:
    SystemTickEnvironment fallback_;
};

// The deadlines of Timer1's ticks.
#include "tick_schedule.h"

#include <algorithm>
#include <cmath>

double TickSchedule::period() const {
    return std::max<double>(interval_, kMinimumTickPeriodMs);
}

bool TickSchedule::setInterval(int milliseconds, double now) {
    milliseconds = std::max(milliseconds, 0);
    if (milliseconds == interval_) return false;
    interval_ = milliseconds;
    deadline_ = now + period();
    return true;
}

// With an interval of 1 the period is 15.625 ms: a deadline of 100 fired at 103 moves to 115.625,
// but fired at 120 it moves to 135.625.
void TickSchedule::fired(double now) {
    deadline_ += period();
    if (deadline_ < now) deadline_ = now + period();
}

// Rounds to nearest: 15.625 gives 16.
int TickSchedule::delay(double now) const {
    return std::max(0, static_cast<int>(std::lround(deadline_ - now)));
}

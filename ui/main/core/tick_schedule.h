// When Timer1's ticks are due, as plain arithmetic on the milliseconds of a
// monotonic clock. The ticks never come more often than 64 times a second: the
// game's speeds were made for a timer of that resolution, and at the default
// 1 ms a literal timer would move a snake 1000 cells a second. Each deadline is
// one period after the last one, so the average period does not drift however
// late each tick fires; after a stall of more than a period the schedule starts
// again from the present instead of firing the missed ticks back to back.
// TickTimer runs it with a QTimer; the unit tests run it on a simulated clock.
#pragma once

// The shortest period the ticks come at: 1/64 s.
constexpr double kMinimumTickPeriodMs = 1000.0 / 64.0;

class TickSchedule {
  public:
    int interval() const { return interval_; }
    bool running() const { return interval_ != 0; }
    // The period the ticks really come at, in milliseconds.
    double period() const;

    // A new interval at time now: 0 (or less) stops the ticks, any other starts them
    // afresh with the first one a period from now. False when the interval is the same
    // as before: then nothing changes.
    bool setInterval(int milliseconds, double now);
    // The tick that was due has fired at time now: the next one is due a period after
    // it, or a period after now when even that deadline has passed already.
    void fired(double now);
    // Whole milliseconds from now to the next deadline, 0 when it has passed.
    int delay(double now) const;

  private:
    int interval_ = 0;
    double deadline_ = 0;
};

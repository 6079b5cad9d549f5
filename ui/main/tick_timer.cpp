// Paced firing of Timer1 against a monotonic clock.
#include "ui/main/tick_timer.h"

#include <algorithm>
#include <cmath>

TickTimer::TickTimer(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TickTimer::fire);
}

double TickTimer::period() const { return std::max<double>(interval_, kMinimumPeriodMs); }

void TickTimer::setInterval(int milliseconds) {
    milliseconds = std::max(milliseconds, 0);
    if (milliseconds == interval_) return;
    interval_ = milliseconds;
    timer_.stop();
    if (interval_ == 0) return;
    clock_.start();
    nextDueMs_ = period();
    scheduleNext();
}

void TickTimer::fire() {
    if (interval_ == 0) return;
    const double now = clock_.nsecsElapsed() / 1e6;
    nextDueMs_ += period();
    // Late by more than a whole period (a stall): start the schedule again from
    // now rather than catching up with ticks back to back.
    if (nextDueMs_ < now) nextDueMs_ = now + period();
    emit timeout();
    // The tick may have stopped or restarted the timer itself.
    if (interval_ != 0 && !timer_.isActive()) scheduleNext();
}

void TickTimer::scheduleNext() {
    const double now = clock_.nsecsElapsed() / 1e6;
    timer_.start(std::max(0, int(std::lround(nextDueMs_ - now))));
}

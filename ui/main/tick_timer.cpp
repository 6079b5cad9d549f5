// Firing Timer1 on its schedule with a single-shot precise QTimer.
#include "tick_timer.h"

TickTimer::TickTimer(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TickTimer::fire);
    clock_.start();
}

void TickTimer::setInterval(int milliseconds) {
    if (!schedule_.setInterval(milliseconds, now())) return;
    timer_.stop();
    if (schedule_.running()) scheduleNext();
}

void TickTimer::fire() {
    if (!schedule_.running()) return;
    schedule_.fired(now());
    emit timeout();
    // The tick may have stopped or restarted the timer itself.
    if (schedule_.running() && !timer_.isActive()) scheduleNext();
}

void TickTimer::scheduleNext() {
    timer_.start(schedule_.delay(now()));
}

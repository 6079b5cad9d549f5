// Timer1, the game's clock: a QTimer that fires on TickSchedule's deadlines. It
// reports the interval it was given (0 = stopped) but never fires more often than
// 64 times a second, keeps its average period without drift, and after a stall
// picks up from now instead of firing ticks back to back.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "tick_schedule.h"

class TickTimer : public QObject {
    Q_OBJECT
  public:
    explicit TickTimer(QObject* parent = nullptr);

    int interval() const { return schedule_.interval(); }
    // 0 stops the timer; a change of interval starts the pacing afresh.
    void setInterval(int milliseconds);
    // The period the timer really runs at, in milliseconds.
    double period() const { return schedule_.period(); }

  signals:
    void timeout();

  private:
    double now() const { return clock_.nsecsElapsed() / 1e6; }
    void fire();
    void scheduleNext();

    TickSchedule schedule_;
    QTimer timer_;
    QElapsedTimer clock_;
};

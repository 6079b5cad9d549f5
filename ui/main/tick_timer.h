// Timer1, the game's clock. It reports the interval it was given (0 = stopped),
// but never fires more often than 64 times a second: the game's speeds were made
// for a timer of that resolution, and at the default 1 ms a literal timer would
// move a snake 1000 cells a second. It paces itself against a monotonic clock so
// the average period does not drift, and after a stall it picks up from now
// instead of firing ticks back to back.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class TickTimer : public QObject {
    Q_OBJECT
public:
    // The shortest period the timer runs at: 1/64 s.
    static constexpr double kMinimumPeriodMs = 1000.0 / 64.0;

    explicit TickTimer(QObject* parent = nullptr);

    int interval() const { return interval_; }
    // 0 stops the timer; a change of interval starts the pacing afresh.
    void setInterval(int milliseconds);
    // The period the timer really runs at, in milliseconds.
    double period() const;

signals:
    void timeout();

private:
    void fire();
    void scheduleNext();

    int interval_ = 0;
    QTimer timer_;
    QElapsedTimer clock_;
    double nextDueMs_ = 0;
};

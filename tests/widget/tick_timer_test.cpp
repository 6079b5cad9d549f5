// Timer1 reports the interval it was given and runs at its schedule's period; 0
// stops it, and a tick may stop or restart it from inside. The periods and the
// pacing are tested on a simulated clock in tests/unit/tick_schedule_test.cpp.
#include "tick_timer.h"

#include <QSignalSpy>
#include <QtTest>

class TickTimerTest : public QObject {
    Q_OBJECT
  private slots:
    // The interval and the period are the schedule's: one interval below the cap, one above it.
    void reportsTheIntervalAndItsSchedulesPeriod() {
        TickTimer timer;
        QCOMPARE(timer.interval(), 0);
        for (int interval : {1, 91}) {
            TickSchedule schedule;
            schedule.setInterval(interval, 0.0);
            timer.setInterval(interval);
            QCOMPARE(timer.interval(), interval);
            QCOMPARE(timer.period(), schedule.period());
        }
        timer.setInterval(-5);
        QCOMPARE(timer.interval(), 0);
    }

    void firesWhileRunningAndNotWhenStopped() {
        TickTimer timer;
        QSignalSpy spy(&timer, &TickTimer::timeout);
        timer.setInterval(1);
        QVERIFY(spy.wait(1000));
        timer.setInterval(0);
        const qsizetype fired = spy.count();
        QTest::qWait(100);
        QCOMPARE(spy.count(), fired);
    }

    // A tick that stops the timer and another that restarts it, as a crash and a resume do.
    void aTickMayStopAndRestartTheTimer() {
        TickTimer timer;
        int ticks = 0;
        connect(&timer, &TickTimer::timeout, this, [&] {
            if (++ticks == 2) {
                timer.setInterval(0);
                timer.setInterval(1);
            }
            if (ticks == 4) timer.setInterval(0);
        });
        timer.setInterval(1);
        QTRY_COMPARE(ticks, 4);
        QTest::qWait(100);
        QCOMPARE(ticks, 4);
        QCOMPARE(timer.interval(), 0);
    }
};

QTEST_MAIN(TickTimerTest)
#include "tick_timer_test.moc"

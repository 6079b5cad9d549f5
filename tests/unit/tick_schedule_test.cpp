// Timer1's schedule on a simulated clock, driven the way TickTimer drives it: a
// single-shot timer started for delay() whole milliseconds fires that much later
// (plus any lateness), the tick runs, and the timer is started for the next one.
// The period at each speed, no drift, no burst after a stall, and the stop.
#include "tick_schedule.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

class Clock {
  public:
    explicit Clock(int interval) { schedule.setInterval(interval, now); }

    // Fires n ticks: late(i) ms after each is due, each tick taking work(i) ms.
    void Run(int n, const std::function<double(int)>& late = nullptr,
             const std::function<double(int)>& work = nullptr) {
        for (int i = 0; i < n && schedule.running(); ++i) {
            now += schedule.delay(now) + (late ? late(i) : 0.0);
            schedule.fired(now);
            fired.push_back(now);
            now += work ? work(i) : 0.0;
        }
    }
    double Gap(std::size_t i) const { return fired[i] - fired[i - 1]; }
    double MeanGap(std::size_t from) const {
        return (fired.back() - fired[from]) / double(fired.size() - 1 - from);
    }

    TickSchedule schedule;
    double now = 5000.0;
    std::vector<double> fired;
};

TEST(TickSchedule, EachIntervalRunsAtItsPeriodNeverFasterThanTheCap) {
    struct Case {
        int interval;
        double period;
    } cases[] = {{1, 15.625}, {11, 15.625}, {15, 15.625}, {16, 16.0}, {91, 91.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("interval " + std::to_string(c.interval));
        Clock clock(c.interval);
        EXPECT_EQ(clock.schedule.interval(), c.interval);
        EXPECT_EQ(clock.schedule.period(), c.period);
        clock.Run(641);
        ASSERT_EQ(clock.fired.size(), 641u);
        EXPECT_NEAR(clock.fired[0] - 5000.0, c.period, 0.5);  // the first tick a period after the start
        for (std::size_t i = 1; i < clock.fired.size(); ++i)
            ASSERT_NEAR(clock.Gap(i), c.period, 1.0) << "tick " << i;
        EXPECT_NEAR(clock.MeanGap(0), c.period, 0.002);
    }
}

// Each tick fires up to 3 ms late and takes 2 ms: the deadlines still come a period
// apart, so the mean period at the cap stays 1/64 s.
TEST(TickSchedule, TheMeanPeriodAtTheCapDoesNotDrift) {
    Clock clock(1);
    clock.Run(
        6401, [](int i) { return double(i % 4); }, [](int) { return 2.0; });
    EXPECT_NEAR(clock.MeanGap(0), 1000.0 / 64.0, 0.002);
    EXPECT_NEAR(clock.fired.back() - clock.fired.front(), 100000.0, 4.0);  // 6400 periods: 100 s
}

// After 500 ms without ticks the overdue tick fires once, at once, and the schedule
// goes on a period at a time from there: no burst of the ticks missed in the stall.
TEST(TickSchedule, AStallRestartsTheScheduleFromThePresent) {
    struct Case {
        const char* what;
        double late, work;
    } cases[] = {{"the timer fires 500 ms late", 500.0, 0.0}, {"a tick takes 500 ms", 0.0, 500.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clock clock(1);
        clock.Run(10);
        clock.Run(
            1, [&](int) { return c.late; }, [&](int) { return c.work; });
        const double stallEnd = clock.fired.back() + c.work;
        const std::size_t before = clock.fired.size();
        clock.Run(20);
        const std::size_t first = c.work > 0 ? before : before - 1;  // the first tick of the new schedule
        EXPECT_NEAR(clock.fired[first], stallEnd, 0.5);
        for (std::size_t i = first + 1; i < clock.fired.size(); ++i)
            ASSERT_NEAR(clock.Gap(i), 15.625, 1.0) << "tick " << i - first << " after the stall";
        EXPECT_NEAR(clock.MeanGap(first), 15.625, 0.05);
    }
}

TEST(TickSchedule, IntervalZeroStopsTheTicksAndAChangeStartsAfresh) {
    const TickSchedule fresh;
    EXPECT_FALSE(fresh.running()) << "a new schedule waits for its first interval";
    EXPECT_EQ(fresh.interval(), 0);
    Clock clock(1);
    clock.Run(5);
    EXPECT_FALSE(clock.schedule.setInterval(1, clock.now)) << "the same interval changes nothing";
    clock.schedule.setInterval(0, clock.now);
    EXPECT_FALSE(clock.schedule.running());
    EXPECT_EQ(clock.schedule.interval(), 0);
    clock.Run(5);
    EXPECT_EQ(clock.fired.size(), 5u);
    clock.schedule.setInterval(-5, clock.now);
    EXPECT_EQ(clock.schedule.interval(), 0);
    // Restarted 300 ms later at 41 ms: the first tick comes 41 ms after the restart.
    clock.now += 300.0;
    EXPECT_TRUE(clock.schedule.setInterval(41, clock.now));
    EXPECT_EQ(clock.schedule.delay(clock.now), 41);
    clock.Run(3);
    EXPECT_NEAR(clock.fired[5] - (clock.fired[4] + 300.0), 41.0, 0.5);
}

}  // namespace

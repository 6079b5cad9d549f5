// How evenly Timer1 ticks at top speed: the real main window runs a two-player
// game at the default interval of 1 ms (so the timer runs at its shortest
// period, 1/64 s) for ten seconds, and every timeout of its TickTimer is
// stamped on a monotonic clock. Both snakes are steered round squares by key
// presses on the play field so that neither crashes.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>
#include <vector>

#include "bench/figure.h"
#include "bench/shown_window.h"
#include "play_screen.h"
#include "snake_frm.h"
#include "tick_timer.h"

namespace {

constexpr qint64 kRunNs = 10'000'000'000;
constexpr double kTargetMeanPercent = 1.0;
constexpr double kTargetP99DeviationMs = 4.0;
// Level 1 starts player 1 heading left and player 2 heading right, 20 cells
// apart; turning every 20 ticks keeps each in a square of its own, clear of the walls.
constexpr int kTicksPerSide = 20;
constexpr Qt::Key kTurns1[4] = {Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left};
constexpr Qt::Key kTurns2[4] = {Qt::Key_X, Qt::Key_A, Qt::Key_W, Qt::Key_D};

void Press(QWidget* target, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const std::size_t index =
        std::min(values.size() - 1, std::size_t(std::ceil(fraction * values.size())) - 1);
    return values[index];
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SnakeFrm window;
    if (!ShowAndWaitForPaint(window)) return 1;

    QElapsedTimer clock;
    std::vector<double> periodsMs;
    qint64 lastNs = -1;
    int ticks = 0, interruptions = 0;
    // Connected after the window's own handler, so each stamp follows a finished tick.
    QObject::connect(&window.timer1(), &TickTimer::timeout, &window, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (lastNs >= 0) periodsMs.push_back((now - lastNs) / 1e6);
        lastNs = now;
        if (window.timer1().interval() == 0) {
            // A crash or a new level stopped the clock: resume at once and leave the gap out.
            ++interruptions;
            lastNs = -1;
            ticks = 0;
            QMetaObject::invokeMethod(
                &window, [&] { window.game().Pause_Game_Click(); }, Qt::QueuedConnection);
        } else if (++ticks % kTicksPerSide == 0) {
            const int side = (ticks / kTicksPerSide - 1) % 4;
            Press(window.playScreen(), kTurns1[side]);
            Press(window.playScreen(), kTurns2[side]);
        }
        if (now >= kRunNs) QApplication::quit();
    });

    window.game().P2_Game_Click();
    clock.start();
    window.game().Pause_Game_Click();
    app.exec();

    if (periodsMs.size() < 2) return 1;
    const double period = kMinimumTickPeriodMs;
    double sum = 0;
    std::vector<double> deviations;
    for (double p : periodsMs) {
        sum += p;
        deviations.push_back(std::abs(p - period));
    }
    const double mean = sum / periodsMs.size();
    const double meanOffPercent = 100.0 * std::abs(mean - period) / period;
    const double p99 = Percentile(deviations, 0.99);
    std::fprintf(stderr, "%zu periods, mean %.4f ms, largest deviation %.3f ms, %d interruptions\n",
                 periodsMs.size(), mean, *std::max_element(deviations.begin(), deviations.end()),
                 interruptions);
    PrintFigure("Tick pacing, mean period at top speed", mean, "ms", "15.625 ms within 1 %",
                meanOffPercent <= kTargetMeanPercent);
    PrintFigure("Tick pacing, 99th percentile deviation from 15.625 ms", p99, "ms", "at most 4 ms",
                p99 <= kTargetP99DeviationMs);
    return 0;
}

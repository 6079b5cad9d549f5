// One tick of a two-player game through the real main window: both snakes
// step, the score panels are written and the changed cells are copied to the
// screen. Set against the tick period of 1/64 s. Also shows how much of the
// field one tick's repaint covers.
#include <QApplication>
#include <QRegion>

#include "bench/figure.h"
#include "bench/median_reporter.h"
#include "bench/shown_window.h"
#include "play_screen.h"
#include "snake_frm.h"
#include "tick_timer.h"

namespace {

constexpr double kTargetPercentOfPeriod = 1.0;
constexpr double kTargetPercentOfField = 1.0;
// On level 1 the snakes start 29 and 30 cells from the side walls, heading for
// them: this many ticks never reach a wall, and the snakes move apart.
constexpr int kTicksPerGame = 25;

SnakeFrm* frame = nullptr;
int crashes = 0;

// Posted events that arrive while posted events are being delivered wait for
// the next pass: the first pass flushes the play field's changed cells into
// update requests, the second paints them.
void DeliverRepaint() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
}

// A fresh two-player game, resumed, with the message panel's repaint done.
void StartRunningGame() {
    frame->game().P2_Game_Click();
    frame->game().Pause_Game_Click();
    DeliverRepaint();
}

int Area(const QRegion& region) {
    int area = 0;
    for (const QRect& r : region) area += r.width() * r.height();
    return area;
}

// The tick as the running program has it: the handler, then the repaint it
// posted. Timers are not delivered here, so the real Timer1 never ticks in between.
void BM_GameTick(benchmark::State& state) {
    int ticks = kTicksPerGame;
    for (auto _ : state) {
        if (ticks == kTicksPerGame) {
            state.PauseTiming();
            StartRunningGame();
            ticks = 0;
            state.ResumeTiming();
        }
        frame->Timer1_Timer();
        DeliverRepaint();
        ++ticks;
        if (frame->timer1().interval() == 0) {
            ++crashes;
            ticks = kTicksPerGame;
        }
    }
}
BENCHMARK(BM_GameTick)->UseRealTime();

// The largest area one tick repaints, after the first tick (which places food).
int LargestTickRepaint() {
    StartRunningGame();
    PlayScreen* screen = frame->playScreen();
    int largest = 0;
    for (int tick = 0; tick < kTicksPerGame; ++tick) {
        const int paints = screen->paintCount();
        frame->Timer1_Timer();
        DeliverRepaint();
        if (screen->paintCount() == paints) return -1;
        if (tick > 0) largest = std::max(largest, Area(screen->lastPaintedRegion()));
    }
    return largest;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SnakeFrm window;
    if (!ShowAndWaitForPaint(window)) return 1;
    frame = &window;

    MedianReporter reporter;
    RunInterleaved(argc, argv, reporter);

    const double tick = reporter.MedianNs("BM_GameTick");
    const double period = kMinimumTickPeriodMs * 1e6;
    if (tick <= 0 || crashes > 0) {
        std::fprintf(stderr, "the tick benchmark did not run cleanly: %d crashes\n", crashes);
        return 1;
    }
    const double percent = 100.0 * tick / period;
    std::fprintf(stderr, "one tick %.2f us of a %.3f ms period\n", tick / 1e3, period / 1e6);
    PrintFigure("Two-player tick", percent, "% of the tick period", "at most 1 %",
                percent <= kTargetPercentOfPeriod);

    const int painted = LargestTickRepaint();
    const int field = window.playScreen()->width() * window.playScreen()->height();
    if (painted < 0) {
        std::fprintf(stderr, "a tick was not repainted\n");
        return 1;
    }
    const double share = 100.0 * painted / field;
    std::fprintf(stderr, "largest repaint of one tick %d px of the field's %d px\n", painted, field);
    PrintFigure("Screen update per tick", share, "% of the field", "at most 1 %",
                share <= kTargetPercentOfField);
    return 0;
}

// How long a level build takes in the real main window: ResetArena and
// StartLevel painting every cell into the play field's picture, against one
// fill of a picture of the same size, format and ratio. Run it once per device
// pixel ratio (QT_SCALE_FACTOR=2 for ratio 2).
#include <QApplication>
#include <QImage>

#include "bench/figure.h"
#include "bench/median_reporter.h"
#include "bench/shown_window.h"
#include "play_screen.h"
#include "snake_frm.h"

namespace {

constexpr double kTargetRatio = 10.0;

SnakeFrm* frame = nullptr;

// A rebuild after a crash: the game was running, the level is built again and
// waits under its message. Resuming and the screen's repaint are outside the timing.
void BM_LevelBuild(benchmark::State& state) {
    Game& game = frame->game();
    for (auto _ : state) {
        state.PauseTiming();
        game.Pause_Game_Click();
        QCoreApplication::sendPostedEvents();
        state.ResumeTiming();
        game.engine.ResetArena();
        game.engine.StartLevel(1);
        state.PauseTiming();
        QCoreApplication::sendPostedEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LevelBuild)->UseRealTime();

void BM_FullFill(benchmark::State& state) {
    QImage picture = frame->playScreen()->picture().copy();
    const QRgb colours[2] = {qRgb(0, 0, 255), qRgb(128, 0, 0)};
    int turn = 0;
    for (auto _ : state) {
        picture.fill(colours[turn ^= 1]);
        benchmark::DoNotOptimize(picture.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullFill)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SnakeFrm window;
    if (!ShowAndWaitForPaint(window)) return 1;
    window.game().P2_Game_Click();
    QCoreApplication::processEvents();
    frame = &window;

    MedianReporter reporter;
    RunInterleaved(argc, argv, reporter);

    const QImage& picture = window.playScreen()->picture();
    const double build = reporter.MedianNs("BM_LevelBuild");
    const double fill = reporter.MedianNs("BM_FullFill");
    if (build <= 0 || fill <= 0) return 1;
    const double ratio = build / fill;
    std::fprintf(stderr, "level build %.1f us, full fill %.1f us of a %dx%d picture at ratio %g\n",
                 build / 1e3, fill / 1e3, picture.width(), picture.height(), picture.devicePixelRatio());
    PrintFigure(
        "Level build at device pixel ratio " + QString::number(picture.devicePixelRatio()).toStdString(),
        ratio, "x one full fill", "at most 10 x", ratio <= kTargetRatio);
    return 0;
}

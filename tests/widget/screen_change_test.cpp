// Every window of the game on a desktop of two screens of different scales,
// under Qt's X11 platform (run_on_x11.sh --two-monitors: screen A on the left, B on the
// right). Each window is moved across as a window manager moves it, by its
// native position, and back: on each screen it has its one size at that
// screen's scale, with size hints to match (minimum = maximum), and its content
// keeps its size. Each window moved so that it straddles the edge between the
// screens settles on one of them, also where the new size puts its centre back
// on the other screen (the left screen larger). The start picture is shown as
// drawn for the ratio of the screen the main window is on. A game running in the main
// window keeps ticking, and the play field is drawn afresh at the new ratio:
// every grid line one line wide.
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QtTest>
#include <cstdlib>
#include <vector>

#include "message_panel.h"
#include "picture_at_ratio.h"
#include "play_screen.h"
#include "secondary_window.h"
#include "twips.h"
#include "x11_properties.h"

namespace {

// Native positions well inside each screen, and the edge between them.
const QPoint kOnA(60, 60), kOnB(1100, 60);
constexpr int kEdge = 1000;

// How long a window that has taken its size is watched for another change: a
// window flipping between two screens changes many times in it.
constexpr int kQuietMs = 1500;
// Screen changes after one move that show a window flipping between the screens.
constexpr int kFlipping = 20;

xcb_window_t Native(const QWidget* window) {
    return xcb_window_t(window->winId());
}

// Where the window lies on the root window (no window manager frames it here), in device pixels.
QRect NativeGeometry(const QWidget* window) {
    xcb_connection_t* x = xConnection();
    xcb_get_geometry_reply_t* reply = xcb_get_geometry_reply(x, xcb_get_geometry(x, Native(window)), nullptr);
    if (!reply) return {};
    const QRect geometry(reply->x, reply->y, reply->width, reply->height);
    std::free(reply);
    return geometry;
}

QSize NativeSize(const QWidget* window) {
    return NativeGeometry(window).size();
}

// WM_NORMAL_HINTS: the minimum and the maximum size, empty where not set.
struct SizeHints {
    QSize minimum, maximum;
};
SizeHints ReadSizeHints(const QWidget* window) {
    const std::vector<std::uint32_t> hints =
        property32(xConnection(), Native(window), XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS);
    constexpr std::uint32_t kMinSize = 16, kMaxSize = 32;
    SizeHints result;
    if (hints.size() < 9) return result;
    if (hints[0] & kMinSize) result.minimum = QSize(int(hints[5]), int(hints[6]));
    if (hints[0] & kMaxSize) result.maximum = QSize(int(hints[7]), int(hints[8]));
    return result;
}

// Moves the window as a window manager or xdotool does: in device pixels, from outside Qt.
void MoveNative(const QWidget* window, QPoint to) {
    const std::uint32_t values[] = {std::uint32_t(to.x()), std::uint32_t(to.y())};
    xcb_configure_window(xConnection(), Native(window), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
    xcb_flush(xConnection());
}

QScreen* ScreenNamed(const char* name) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == QLatin1String(name)) return screen;
    return nullptr;
}

// Every run of black (a grid line) along the middle of each row and column of
// cells of the field's picture, each as wide as one line at the picture's ratio.
QString GridLineFault(const QImage& picture) {
    const double ratio = picture.devicePixelRatio();
    const int line = linePixels(ratio);
    const double cell = 100 / 15.0 * ratio;
    for (int across = 0; across < 2; ++across) {
        const int lines = across ? 60 : 80, length = across ? picture.height() : picture.width();
        for (int i = 0; i < (across ? 80 : 60); ++i) {
            const int at = int(cell * (i + 0.5));
            int run = 0, count = 0;
            for (int p = 0; p <= length; ++p) {
                const bool black =
                    p < length && (across ? picture.pixel(at, p) : picture.pixel(p, at)) == qRgb(0, 0, 0);
                if (black) {
                    ++run;
                    continue;
                }
                if (run && run != line)
                    return QStringLiteral("%1 %2: a grid line of %3 px at %4, not %5")
                        .arg(across ? "column" : "row")
                        .arg(i + 1)
                        .arg(run)
                        .arg(p - run)
                        .arg(line);
                if (run) ++count;
                run = 0;
            }
            if (count != lines)
                return QStringLiteral("%1 %2: %3 grid lines")
                    .arg(across ? "column" : "row")
                    .arg(i + 1)
                    .arg(count);
        }
    }
    return {};
}

}  // namespace

class ScreenChangeTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        if (!xConnection()) QSKIP("needs Qt's X11 platform: run through run_on_x11.sh --two-monitors");
        a_ = ScreenNamed("A");
        b_ = ScreenNamed("B");
        QVERIFY2(a_ && b_, "needs the screens A and B");
        QVERIFY2(!qFuzzyCompare(a_->devicePixelRatio(), b_->devicePixelRatio()),
                 "the screens have one scale");
        qInfo("A at %g, B at %g", a_->devicePixelRatio(), b_->devicePixelRatio());
    }

    void init() {
        main_ = new SnakeFrm;
        main_->show();
        QVERIFY(QTest::qWaitForWindowExposed(main_));
    }
    void cleanup() { delete main_; }

    void everyWindowTakesItsSizeAtTheScaleOfItsScreen_data() { everyWindow(); }
    void everyWindowTakesItsSizeAtTheScaleOfItsScreen() {
        QFETCH(int, which);
        QMessageBox box(QMessageBox::Information, QStringLiteral("Zuppler Varduna"),
                        QStringLiteral("The screens differ."), QMessageBox::Ok, main_);
        QWidget* window = open(which, box);
        QVERIFY(window);
        const QSize logical = window->minimumSize();
        QCOMPARE(window->maximumSize(), logical);
        for (QPoint to : {kOnA, kOnB, kOnA, kOnB}) {
            MoveNative(window, to);
            QScreen* screen = to == kOnA ? a_ : b_;
            const QString where = QStringLiteral("on %1").arg(screen->name());
            QTRY_COMPARE(window->screen(), screen);
            const QSize device = logical * screen->devicePixelRatio();
            QTRY_COMPARE(NativeSize(window), device);
            const SizeHints hints = ReadSizeHints(window);
            QVERIFY2(hints.minimum == device && hints.maximum == device, qPrintable(where));
            QTRY_COMPARE(window->size(), logical);
        }
    }

    // Each window moved, from either screen, to straddle the edge: its centre
    // goes to the other screen at the size it has and, where the left screen
    // is the larger, back to the first at the other's size. It settles on one
    // screen, at its size there with its centre on it, having decided that
    // screen once and moved no further than its new size needs; then it stays.
    void aWindowStraddlingTheEdgeSettlesOnOneScreen_data() { everyWindow(); }
    void aWindowStraddlingTheEdgeSettlesOnOneScreen() {
        QFETCH(int, which);
        QMessageBox box(QMessageBox::Information, QStringLiteral("Zuppler Varduna"),
                        QStringLiteral("The screens differ."), QMessageBox::Ok, main_);
        QWidget* window = open(which, box);
        QVERIFY(window);
        const QSize logical = window->minimumSize();
        const int widthOnA = qRound(logical.width() * a_->devicePixelRatio());
        const int widthOnB = qRound(logical.width() * b_->devicePixelRatio());
        // Half-way between the places where either size puts the centre on the edge.
        const QPoint across(kEdge - (widthOnA + widthOnB) / 4, kOnA.y());
        for (QPoint from : {kOnA, kOnB}) {
            QScreen* start = from == kOnA ? a_ : b_;
            MoveNative(window, from);
            QTRY_COMPARE(window->screen(), start);
            QTRY_COMPARE(NativeSize(window), logical * start->devicePixelRatio());
            // A window flipping between the screens gives Qt's event loop no rest:
            // past a few changes the test lets go of the window's one size,
            // which ends the flipping, and fails.
            int screenChanges = 0;
            bool flipping = false;
            const QMetaObject::Connection counting =
                connect(window->windowHandle(), &QWindow::screenChanged, this, [&] {
                    if (++screenChanges < kFlipping || flipping) return;
                    flipping = true;
                    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
                });
            MoveNative(window, across);
            const QString from_ = QStringLiteral("from %1").arg(start->name());
            QTRY_VERIFY2(flipping || unsettled(window, logical).isEmpty(),
                         qPrintable(from_ + ": " + unsettled(window, logical)));
            QVERIFY2(!flipping, qPrintable(QStringLiteral("%1: flips between the screens").arg(from_)));
            QVERIFY2(unsettled(window, logical).isEmpty(),
                     qPrintable(from_ + ": " + unsettled(window, logical)));
            const QRect settled = NativeGeometry(window);
            QScreen* on = window->screen();
            QVERIFY2(std::abs(settled.x() - across.x()) <= std::abs(widthOnA - widthOnB) / 2 + 2,
                     qPrintable(QStringLiteral("%1: moved on to x = %2").arg(from_).arg(settled.x())));
            QTest::qWait(kQuietMs);
            disconnect(counting);
            QVERIFY2(window->screen() == on && NativeGeometry(window) == settled,
                     qPrintable(QStringLiteral("%1: went on from %2 x %3 on %4 to %5 x %6 on %7")
                                    .arg(from_)
                                    .arg(settled.width())
                                    .arg(settled.height())
                                    .arg(on->name())
                                    .arg(NativeSize(window).width())
                                    .arg(NativeSize(window).height())
                                    .arg(window->screen()->name())));
            QVERIFY2(screenChanges <= 1,
                     qPrintable(QStringLiteral("%1: %2 screen changes").arg(from_).arg(screenChanges)));
        }
    }

    void theStartPictureIsDrawnForTheRatioOfEachScreen() {
        for (QPoint to : {kOnB, kOnA, kOnB}) {
            MoveNative(main_, to);
            QScreen* screen = to == kOnA ? a_ : b_;
            QTRY_COMPARE(main_->screen(), screen);
            QTRY_COMPARE(main_->size(), main_->minimumSize());
            QTRY_VERIFY2(PictureFault(*main_, *main_->startScreen(), "start", 400).isEmpty(),
                         qPrintable(PictureFault(*main_, *main_->startScreen(), "start", 400)));
        }
    }

    // The game runs on across the move, and the field shows every grid line at
    // its one width at the new ratio, as a field drawn there from the start would.
    void aRunningGameKeepsTickingAndItsFieldIsDrawnAtTheNewRatio() {
        // The slowest speed, so the snake is far from the wall after both moves.
        main_->game().engine.TickInterval = 91;
        // No window manager gives the window the focus here: the commands go straight to the game.
        Game& game = main_->game();
        game.P1_Game_Click();
        game.Pause_Game_Click();
        QCOMPARE(main_->timer1().interval(), 91);
        const PlayScreen* field = main_->playScreen();
        for (QPoint to : {kOnB, kOnA}) {
            QScreen* screen = to == kOnA ? a_ : b_;
            const int head = game.engine.player(1).X;
            MoveNative(main_, to);
            QTRY_COMPARE(main_->screen(), screen);
            QTRY_COMPARE(field->picture().devicePixelRatio(), screen->devicePixelRatio());
            QVERIFY2(!main_->menuItem("Pause_Game")->isChecked(),
                     qPrintable(main_->pauseScreen()->caption()->text()));
            QCOMPARE(main_->timer1().interval(), 91);
            QTRY_VERIFY(game.engine.player(1).X < head);
            game.Pause_Game_Click();  // the snake holds still while the picture is read
            const QString fault = GridLineFault(field->picture());
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            game.Pause_Game_Click();
        }
    }

  private:
    static void everyWindow() {
        QTest::addColumn<int>("which");  // a SecondaryWindow, -1 the main window, -2 a message box
        QTest::newRow("main window") << -1;
        QTest::newRow("Player Control") << int(SecondaryWindow::PlayerControl);
        QTest::newRow("Game Option") << int(SecondaryWindow::GameCustom);
        QTest::newRow("About") << int(SecondaryWindow::About);
        QTest::newRow("message box") << -2;
    }

    // The window of a row of everyWindow(), on screen; nullptr if it did not show.
    QWidget* open(int which, QMessageBox& box) {
        if (which == -1) return main_;
        if (which >= 0) return OpenSecondaryWindow(*main_, SecondaryWindow(which));
        box.show();
        return QTest::qWaitForWindowExposed(&box) ? &box : nullptr;
    }

    // What keeps the window from being settled on the screen Qt gives it: its
    // size there, its size hints to match, its content's size and its centre on
    // that screen. Empty when settled.
    QString unsettled(const QWidget* window, const QSize& logical) const {
        QScreen* screen = window->screen();
        const QRect native = NativeGeometry(window);
        const QSize device = logical * screen->devicePixelRatio();
        const SizeHints hints = ReadSizeHints(window);
        const QString where = QStringLiteral("%1 x %2 at x = %3 on %4")
                                  .arg(native.width())
                                  .arg(native.height())
                                  .arg(native.x())
                                  .arg(screen->name());
        if (native.size() != device) return where + QStringLiteral(", not the size there");
        if (hints.minimum != device || hints.maximum != device)
            return where + QStringLiteral(", other size hints");
        if (window->size() != logical) return where + QStringLiteral(", the content at another size");
        if ((native.center().x() < kEdge ? a_ : b_) != screen)
            return where + QStringLiteral(", the centre off it");
        return {};
    }

    QScreen* a_ = nullptr;
    QScreen* b_ = nullptr;
    SnakeFrm* main_ = nullptr;
};

QTEST_MAIN(ScreenChangeTest)
#include "screen_change_test.moc"

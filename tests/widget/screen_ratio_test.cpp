// The main window's one-pixel lines, measured in the window's own picture at
// the screen's device pixel ratio (ctest runs it at 1, 1.25, 1.5, 1.75 and 2;
// under Wine the ratio comes from the screen's dots per inch): the play field's
// grid lines, the borders of the start picture and the message panel, the menu
// bar's bottom line and the edges of the status bar's panels all have one width
// wherever they fall, the width of one pixel at 96 dpi rounded halves up, and
// the cells between the grid lines tile the field, none more than a device pixel
// wider than another. Every width is counted in the grabbed picture; the code's
// own arithmetic only says where to look. The About box's icon is drawn for the
// device pixels, not scaled up from the 32-pixel icon, and so are the start
// picture and the message panel's background.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSlider>
#include <QStatusBar>
#include <QStyle>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <vector>

#include "frm_about.h"
#include "game_custom.h"
#include "message_panel.h"
#include "picture_at_ratio.h"
#include "picture_box.h"
#include "play_screen.h"
#include "snake_frm.h"

namespace {

const QRgb kBlack = qRgb(0, 0, 0);

// A line's width in device pixels: one pixel at 96 dpi, rounded halves up.
int ExpectedLine(double ratio) {
    return std::max(1, int(std::floor(ratio + 0.5)));
}

// Runs of equal colour along a line of pixels: colour and length.
struct Run {
    QRgb colour;
    int length;
};

std::vector<Run> Runs(const QImage& picture, QPoint from, QPoint step, int count) {
    std::vector<Run> runs;
    for (QPoint p = from; count-- > 0 && picture.rect().contains(p); p += step) {
        const QRgb c = picture.pixel(p);
        if (!runs.empty() && runs.back().colour == c)
            ++runs.back().length;
        else
            runs.push_back({c, 1});
    }
    return runs;
}

// How many pixels from `from` on, going by `step`, have the colour of the first.
int RunFrom(const QImage& picture, QPoint from, QPoint step) {
    const std::vector<Run> runs = Runs(picture, from, step, picture.width() + picture.height());
    return runs.empty() ? 0 : runs.front().length;
}

// The first pixel from `from` on, going by `step`, that has the colour wanted.
QPoint Find(const QImage& picture, QPoint from, QPoint step, QRgb colour) {
    QPoint p = from;
    while (picture.rect().contains(p) && picture.pixel(p) != colour) p += step;
    return p;
}

QString at(QPoint p) {
    return QStringLiteral("at %1,%2").arg(p.x()).arg(p.y());
}

}  // namespace

class ScreenRatioTest : public QObject {
    Q_OBJECT

  private slots:
    // Under Wine the ratio comes from the prefix's dots per inch: the log says which it was.
    void initTestCase() {
        qInfo("device pixel ratio %g", QGuiApplication::primaryScreen()->devicePixelRatio());
    }

    void init() {
        main_ = new SnakeFrm;
        main_->show();
        QVERIFY(QTest::qWaitForWindowExposed(main_));
    }
    void cleanup() { delete main_; }

    // Along the middle of every row of cells and down the middle of every
    // column: cells and grid lines take turns, every grid line one line wide.
    void gridLinesHaveOneWidthAndTheCellsTileTheField() {
        QTest::keyClick(main_, Qt::Key_F2);
        main_->pauseScreen()->hide();
        const QImage picture = main_->grab().toImage();
        const double ratio = picture.devicePixelRatio();
        QCOMPARE(ratio, main_->devicePixelRatioF());
        const int line = ExpectedLine(ratio);
        const QPoint field = main_->playScreen()->mapTo(main_, QPoint(0, 0)) * ratio;
        const double cell = 100 / 15.0 * ratio;  // where to look, not what to find
        struct Direction {
            const char* name;
            int cells, lines;  // the last column is cut by the window's edge before its grid line
            QPoint along, across;
        } directions[] = {{"row", 80, 79, {1, 0}, {0, 1}}, {"column", 60, 60, {0, 1}, {1, 0}}};
        for (const Direction& d : directions) {
            const int others = d.along.x() ? 60 : 80;
            for (int i = 0; i < others; ++i) {
                const QPoint start = field + d.across * int(cell * (i + 0.5));
                const int length =
                    d.along.x() ? picture.width() - start.x() : main_->playScreen()->height() * ratio;
                std::vector<Run> runs = Runs(picture, start, d.along, length);
                const QString where = QStringLiteral("%1 %2 %3").arg(d.name).arg(i + 1).arg(at(start));
                int cells = 0, lines = 0, narrowest = 1 << 20, widest = 0;
                for (std::size_t r = 0; r < runs.size(); ++r) {
                    if (runs[r].colour == kBlack) {
                        ++lines;
                        QVERIFY2(runs[r].length == line,
                                 qPrintable(QStringLiteral("%1: grid line %2 is %3 px, not %4")
                                                .arg(where)
                                                .arg(lines)
                                                .arg(runs[r].length)
                                                .arg(line)));
                        continue;
                    }
                    // A cell runs up to the next grid line, whatever it shows.
                    int width = runs[r].length;
                    while (r + 1 < runs.size() && runs[r + 1].colour != kBlack) width += runs[++r].length;
                    ++cells;
                    if (cells < d.cells) {  // the last column is cut by the window's edge
                        narrowest = std::min(narrowest, width);
                        widest = std::max(widest, width);
                    }
                }
                QVERIFY2(cells == d.cells && lines == d.lines,
                         qPrintable(
                             QStringLiteral("%1: %2 cells, %3 grid lines").arg(where).arg(cells).arg(lines)));
                QVERIFY2(widest - narrowest <= 1,
                         qPrintable(
                             QStringLiteral("%1: cells %2 to %3 px").arg(where).arg(narrowest).arg(widest)));
            }
        }
    }

    // The border of the start picture and of the message panel, on the three
    // sides that lie inside the window: the fourth lies beyond its right edge.
    void pictureBordersAreOneLineWide_data() {
        QTest::addColumn<bool>("message");
        QTest::newRow("start picture") << false;
        QTest::newRow("message panel") << true;
    }
    void pictureBordersAreOneLineWide() {
        QFETCH(bool, message);
        if (message) QTest::keyClick(main_, Qt::Key_F2);
        PictureBox* box = message ? static_cast<PictureBox*>(main_->pauseScreen()) : main_->startScreen();
        QVERIFY(box->isVisible());
        const QImage picture = main_->grab().toImage();
        const double ratio = picture.devicePixelRatio();
        const int line = ExpectedLine(ratio);
        const QRect place(box->mapTo(main_, QPoint(0, 0)) * ratio, box->size() * ratio);
        for (double share : {0.1, 0.5, 0.9}) {
            // From the menu bar down to the border, and from the status bar up to it.
            const int x = int(place.width() * share);
            const QPoint top = Find(picture, QPoint(x, place.top() - 3 * line), {0, 1}, kBlack);
            QCOMPARE(RunFrom(picture, top, {0, 1}), line);
            const QPoint bottom = Find(picture, QPoint(x, place.bottom() + 3 * line), {0, -1}, kBlack);
            QCOMPARE(RunFrom(picture, bottom, {0, -1}), line);
            // The border starts at the window's left edge.
            const int y = place.top() + int(place.height() * share);
            QCOMPARE(picture.pixel(0, y), kBlack);
            QCOMPARE(RunFrom(picture, QPoint(0, y), {1, 0}), line);
        }
    }

    // The start picture and the message panel's background, as drawn for the
    // ratio: at 1.75 or 2 a picture of 1 scaled up blurs the "Press F2" lines
    // beside the sharp menus. The panel is compared above its title.
    void picturesAreDrawnForTheRatio_data() {
        QTest::addColumn<bool>("message");
        QTest::newRow("start picture") << false;
        QTest::newRow("message panel") << true;
    }
    void picturesAreDrawnForTheRatio() {
        QFETCH(bool, message);
        if (message) QTest::keyClick(main_, Qt::Key_F2);
        const QWidget* box = message ? static_cast<QWidget*>(main_->pauseScreen()) : main_->startScreen();
        QVERIFY(box->isVisible());
        const QString fault = PictureFault(*main_, *box, message ? "panel" : "start", message ? 100 : 400);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The line at the bottom of the menu bar lies right on the picture's border:
    // no stripe of the bar's background is left between them.
    void menuBarLineMeetsThePicture() {
        // Windows' own style draws the bar with the system's theme, line and all;
        // the game leaves that as the system draws it.
        if (QApplication::style()->name() == QLatin1String("windowsvista"))
            QSKIP("the system's theme draws the menu bar");
        const QImage picture = main_->grab().toImage();
        const int line = ExpectedLine(picture.devicePixelRatio());
        const QRgb background = picture.pixel(picture.width() - 2, 1);
        for (int x : {picture.width() / 2, picture.width() - 2 * line - 1}) {
            const QPoint border = Find(picture, QPoint(x, 0), {0, 1}, kBlack);
            const QPoint above = border - QPoint(0, 1);
            QVERIFY2(picture.pixel(above) != background,
                     qPrintable("a stripe of the bar's background " + at(above)));
            QCOMPARE(RunFrom(picture, above, {0, -1}), line);
            QCOMPARE(picture.pixel(above - QPoint(0, line)), background);
        }
    }

    // Each panel's sunken edges: dark above and on the left, light below and
    // on the right, every edge one line wide, the bar's colour on either side.
    void statusPanelEdgesAreOneLineWide() {
        const QImage picture = main_->grab().toImage();
        const double ratio = picture.devicePixelRatio();
        const int line = ExpectedLine(ratio);
        // A row of the strip of bar above the panels.
        const int barRow = int((main_->statusBar()->mapTo(main_, QPoint(0, 0)).y() + 1) * ratio);
        const QRgb background = picture.pixel(picture.width() / 2, barRow);
        const int far = picture.width() + picture.height();
        auto edges = [&](const QString& what, QPoint from, QPoint step, int count) {
            const std::vector<Run> runs = Runs(picture, from, step, far);
            QVERIFY2(int(runs.size()) > count, qPrintable(what + " " + at(from)));
            for (int e = 1; e <= count; ++e) {
                QVERIFY2(runs[std::size_t(e)].colour != background && runs[std::size_t(e)].length == line,
                         qPrintable(QStringLiteral("%1 %2: edge %3 is %4 px")
                                        .arg(what, at(from))
                                        .arg(e)
                                        .arg(runs[std::size_t(e)].length)));
            }
            QVERIFY2(runs[std::size_t(count + 1)].colour == background, qPrintable(what + " " + at(from)));
        };
        for (int n = 1; n <= 3; ++n) {
            QLabel* panel = main_->panel(n);
            const QPoint middle =
                QRect(panel->mapTo(main_, QPoint(0, 0)) * ratio, panel->size() * ratio).center();
            const QString which = QStringLiteral("panel %1").arg(n);
            QVERIFY2(picture.pixel(middle) == background, qPrintable(which + " " + at(middle)));
            // Down from the bar above the panel: the top edge, then the panel's inside.
            edges(which + " top", QPoint(middle.x(), barRow), {0, 1}, 1);
            // Across from the panel's inside: its right edge and the next panel's left edge.
            edges(which + " right", middle, {1, 0}, 2);
            // Up from the window's bottom row, which is the bottom edge.
            const std::vector<Run> up = Runs(picture, QPoint(middle.x(), picture.height() - 1), {0, -1}, far);
            QVERIFY2(up.size() > 1 && up[0].length == line && up[1].colour == background,
                     qPrintable(which + " bottom"));
        }
        // The first panel's left edge is the window's left edge.
        const int panelRow =
            QRect(main_->panel(1)->mapTo(main_, QPoint(0, 0)) * ratio, main_->panel(1)->size() * ratio)
                .center()
                .y();
        const std::vector<Run> left = Runs(picture, QPoint(0, panelRow), {1, 0}, far);
        QVERIFY2(left.size() > 1 && left[0].length == line && left[1].colour == background, "panel 1 left");
    }

    // The bull's-eye at the About box's device pixels: as many as 32 pixels at
    // 96 dpi cover, its rings in the icon's own colours, sharp rather than a
    // scaled-up picture.
    void aboutIconIsDrawnForTheDevicePixels() {
        main_->menuItem("About_Zuppler")->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(main_->aboutBox()));
        const double ratio = main_->aboutBox()->devicePixelRatioF();
        const QPixmap shown = main_->aboutBox()->findChild<QLabel*>("picIcon")->pixmap();
        QCOMPARE(shown.deviceIndependentSize(), QSizeF(32, 32));
        const int side = int(std::floor(32 * ratio + 0.5));
        QCOMPARE(shown.size(), QSize(side, side));
        const QImage picture = shown.toImage().convertToFormat(QImage::Format_ARGB32);
        const QRgb ringColours[] = {qRgb(255, 255, 0), qRgb(255, 0, 0), qRgb(128, 0, 0)};
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const QRgb p = picture.pixel(x, y);
                if (qAlpha(p) == 0) continue;
                // A part-transparent rim pixel is stored premultiplied: allow its rounding.
                const int slack = qAlpha(p) == 255 ? 0 : 2;
                const auto near = [&](QRgb c) {
                    return std::abs(qRed(c) - qRed(p)) <= slack && std::abs(qGreen(c) - qGreen(p)) <= slack &&
                           std::abs(qBlue(c) - qBlue(p)) <= slack;
                };
                QVERIFY2(std::any_of(std::begin(ringColours), std::end(ringColours), near),
                         qPrintable(QStringLiteral("%1 %2").arg(QColor(p).name()).arg(at(QPoint(x, y)))));
            }
        }
        QCOMPARE(picture.pixel(side / 2, side / 2), qRgb(255, 255, 0));
        if (side == 32) return;
        const QImage scaledUp = QImage(QStringLiteral(":/assets/icon32.png"))
                                    .scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                    .convertToFormat(QImage::Format_ARGB32);
        QVERIFY(picture != scaledUp);
    }

    // The About box's etched separator: the grey line one line wide, the white
    // one right below it two lines wide, the box's face above and below.
    void aboutSeparatorIsOneGreyLineOverTwoWhite() {
        main_->menuItem("About_Zuppler")->trigger();
        QWidget* about = main_->aboutBox();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        const QImage picture = about->grab().toImage();
        const int line = ExpectedLine(picture.devicePixelRatio());
        const QRgb grey = qRgb(128, 128, 128), white = qRgb(255, 255, 255);
        for (double share : {0.1, 0.5, 0.9}) {
            // From a little above the grey line's place, clear of the text above it.
            const int above =
                int(about->findChild<QWidget*>("Line1_1")->y() * picture.devicePixelRatio()) - 2 * line;
            const QPoint from(int(picture.width() * share), above);
            const QPoint top = Find(picture, from, {0, 1}, grey);
            QVERIFY2(top.y() < picture.height(), qPrintable("no grey line " + at(from)));
            const std::vector<Run> runs = Runs(picture, top - QPoint(0, 1), {0, 1}, 3 * line + 2);
            QVERIFY2(runs.size() == 4 && runs[1].colour == grey && runs[1].length == line &&
                         runs[2].colour == white && runs[2].length == 2 * line &&
                         runs[3].colour == runs[0].colour,
                     qPrintable("the separator " + at(top)));
        }
    }

    // Game Option's tick marks, one a value, each one line wide.
    void sliderTicksAreOneLineWide() {
        main_->menuItem("Custom_Game_Menu")->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(main_->gameCustom()));
        for (QSlider* slider : main_->gameCustom()->findChildren<QSlider*>()) {
            // Without the focus: some styles draw a dotted focus frame round the slider.
            slider->clearFocus();
            const QImage picture = slider->grab().toImage();
            const int line = ExpectedLine(picture.devicePixelRatio());
            const QRgb tick = slider->palette().color(QPalette::WindowText).rgb();
            // Below the groove, on every row: each tick is a run of the text colour.
            int ticks = 0;
            for (int y = picture.height() * 2 / 3; y < picture.height(); ++y) {
                int onRow = 0;
                for (const Run& run : Runs(picture, QPoint(0, y), {1, 0}, picture.width())) {
                    if (run.colour != tick) continue;
                    ++onRow;
                    QVERIFY2(run.length == line, qPrintable(QStringLiteral("%1: a tick %2 px wide at row %3")
                                                                .arg(slider->objectName())
                                                                .arg(run.length)
                                                                .arg(y)));
                }
                ticks = std::max(ticks, onRow);
            }
            // One a value; the thumb may stand over one of them.
            QVERIFY2(ticks >= slider->maximum() - slider->minimum(), qPrintable(slider->objectName()));
        }
    }

  private:
    SnakeFrm* main_ = nullptr;
};

QTEST_MAIN(ScreenRatioTest)
#include "screen_ratio_test.moc"

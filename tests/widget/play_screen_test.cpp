// The play field's picture at the screen's device pixel ratio: every cell
// painted inside its own pixels, a grid line between every pair of neighbours,
// outlines that keep old fills, and repaints of only what changed.
#include "play_screen.h"

#include <QLabel>
#include <QPaintEvent>
#include <QtTest>

#include "twips.h"

namespace {

constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kRed{128, 0, 0};

void PaintCell(PlayScreen& screen, int x, int y, Rgb colour, bool filled) {
    screen.drawRect((x - 1) * 100, (y - 1) * 100, x * 100 - 15, y * 100 - 15, colour, filled);
}

// The device pixel at the middle of a cell.
QPoint Middle(const QImage& picture, int x, int y) {
    const double dpr = picture.devicePixelRatio();
    return {(twipsToPixels((x - 1) * 100, dpr) + twipsToPixels(x * 100 - 15, dpr)) / 2,
            (twipsToPixels((y - 1) * 100, dpr) + twipsToPixels(y * 100 - 15, dpr)) / 2};
}

}  // namespace

class PlayScreenTest : public QObject {
    Q_OBJECT
  private slots:
    void everyCellIsSeparatedFromItsNeighbours() {
        PlayScreen screen;
        for (int y = 1; y <= 60; ++y)
            for (int x = 1; x <= 80; ++x) PaintCell(screen, x, y, kBlue, true);
        const QImage& picture = screen.picture();
        const double dpr = picture.devicePixelRatio();
        QCOMPARE(dpr, screen.devicePixelRatioF());
        QCOMPARE(picture.size(), QSize(twipsToPixels(8000, dpr), twipsToPixels(6000, dpr)));
        const QRgb black = qRgb(0, 0, 0), blue = qRgb(0, 0, 255);
        for (int x = 1; x <= 80; ++x) {
            // The last device column before the next cell belongs to the grid, on every row of cells.
            const int gridColumn = twipsToPixels(x * 100, dpr) - 1;
            for (int y = 1; y <= 60; ++y) {
                const QPoint mid = Middle(picture, x, y);
                QCOMPARE(picture.pixel(mid), blue);
                QCOMPARE(picture.pixel(gridColumn, mid.y()), black);
                const int gridRow = twipsToPixels(y * 100, dpr) - 1;
                QCOMPARE(picture.pixel(mid.x(), gridRow), black);
            }
        }
    }

    void outlinesKeepTheOldFillInside() {
        PlayScreen screen;
        PaintCell(screen, 10, 10, kRed, true);
        PaintCell(screen, 10, 10, kBlue, false);
        const QImage& picture = screen.picture();
        const double dpr = picture.devicePixelRatio();
        const int left = twipsToPixels(900, dpr), top = twipsToPixels(900, dpr);
        QCOMPARE(picture.pixel(left, top), qRgb(0, 0, 255));
        QCOMPARE(picture.pixel(Middle(picture, 10, 10)), qRgb(128, 0, 0));
    }

    // After a few cells change only their pixels are repainted, never the whole field.
    void onlyChangedCellsAreRepainted() {
        PlayScreen screen;
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QTRY_VERIFY(screen.paintCount() > 0);
        const int paints = screen.paintCount();
        PaintCell(screen, 5, 5, kRed, true);
        PaintCell(screen, 70, 50, kRed, true);
        QTRY_VERIFY(screen.paintCount() > paints);
        const QRegion painted = screen.lastPaintedRegion();
        QVERIFY(painted.contains(QPoint(twipsToPixels(450), twipsToPixels(450))));
        QVERIFY(painted.contains(QPoint(twipsToPixels(6950), twipsToPixels(4950))));
        QVERIFY(!painted.contains(QPoint(twipsToPixels(4000), twipsToPixels(3000))));
        int area = 0;
        for (const QRect& r : painted) area += r.width() * r.height();
        const double dpr = screen.devicePixelRatioF();
        QVERIFY2(area <= 2 * 8 * 8 * dpr * dpr, qPrintable(QString::number(area)));
    }

    void theNumberMovesInTwips() {
        PlayScreen screen;
        QLabel* number = screen.number();
        QCOMPARE(number->text(), QStringLiteral("1"));
        QCOMPARE(number->pos(), QPoint(712, 536));
        screen.placeNumber(QStringLiteral("7"), 210, 50);
        QCOMPARE(number->text(), QStringLiteral("7"));
        QCOMPARE(number->pos(), QPoint(14, 3));
        QCOMPARE(number->size(), number->sizeHint());
    }
};

QTEST_MAIN(PlayScreenTest)
#include "play_screen_test.moc"

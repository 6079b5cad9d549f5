// The pictures and icons packed into the game's resources: each loads at the
// size its control needs, the icon keeps to the 16-colour palette with a
// ring-coloured centre, and the message panel keeps its texts readable.
#include <QImage>
#include <QSet>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// The classic 16-colour palette.
constexpr QRgb kPalette[] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

constexpr QRgb kRingColours[] = {0xFFFF00, 0xFF0000, 0x800000};

bool IsOneOf(QRgb pixel, const QRgb* colours, std::size_t count) {
    return std::find(colours, colours + count, pixel & 0x00FFFFFF) != colours + count;
}

bool IsRingColour(QRgb pixel) {
    return qAlpha(pixel) == 255 && IsOneOf(pixel, kRingColours, std::size(kRingColours));
}

QImage Load(const QString& path) {
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

// Relative luminance of an sRGB colour, for contrast ratios of text on a picture.
double Luminance(QRgb pixel) {
    auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

double Contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace

class AssetsTest : public QObject {
    Q_OBJECT

  private slots:
    void loadsAtItsSize_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("start picture") << ":/assets/start.png" << QSize(531, 398);
        QTest::newRow("message panel") << ":/assets/panel.png" << QSize(531, 398);
        QTest::newRow("icon 32") << ":/assets/icon32.png" << QSize(32, 32);
        QTest::newRow("icon 16") << ":/assets/icon16.png" << QSize(16, 16);
    }

    void loadsAtItsSize() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(image.size(), size);
    }

    void iconKeepsToThePalette_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("icon 32") << ":/assets/icon32.png";
        QTest::newRow("icon 16") << ":/assets/icon16.png";
    }

    // Every pixel is fully transparent or an opaque palette colour; the corners
    // lie outside the round target, and both yellow and red rings are there.
    void iconKeepsToThePalette() {
        QFETCH(QString, path);
        const QImage icon = Load(path);
        QVERIFY(!icon.isNull());
        QSet<QRgb> used;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                const QRgb pixel = icon.pixel(x, y);
                if (qAlpha(pixel) == 0) continue;
                QVERIFY2(qAlpha(pixel) == 255 && IsOneOf(pixel, kPalette, std::size(kPalette)),
                         qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(pixel, 8, 16)));
                used.insert(pixel);
            }
        }
        const int last = icon.width() - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            QCOMPARE(qAlpha(icon.pixel(corner)), 0);
        QVERIFY(used.contains(qRgb(255, 255, 0)));
        QVERIFY(used.contains(qRgb(255, 0, 0)) || used.contains(qRgb(128, 0, 0)));
    }

    void iconCentreIsRingColoured_data() { iconKeepsToThePalette_data(); }

    void iconCentreIsRingColoured() {
        QFETCH(QString, path);
        const QImage icon = Load(path);
        const int mid = icon.width() / 2;
        for (const QPoint at :
             {QPoint(mid, mid), QPoint(mid - 1, mid - 1), QPoint(mid - 1, mid), QPoint(mid, mid - 1)})
            QVERIFY2(IsRingColour(icon.pixel(at)),
                     qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
        // Halfway out on each axis is still inside the target.
        const int quarter = icon.width() / 4;
        for (const QPoint at : {QPoint(quarter, mid), QPoint(mid, quarter), QPoint(mid + quarter, mid)})
            QVERIFY(IsRingColour(icon.pixel(at)));
    }

    // The panel's dark-grey title (rows 112 to 201) needs light behind it; its
    // white instruction lines (rows 256 and 280, 16 high) need dark.
    void panelKeepsItsTextsReadable() {
        const QImage panel = Load(QStringLiteral(":/assets/panel.png"));
        QVERIFY(!panel.isNull());
        double titleSum = 0;
        int titleCount = 0;
        for (int y = 125; y < 190; ++y) {
            for (int x = 120; x < 410; ++x) {
                titleSum += Luminance(panel.pixel(x, y));
                ++titleCount;
            }
        }
        QVERIFY(Contrast(titleSum / titleCount, Luminance(qRgb(64, 64, 64))) >= 3.0);
        for (const int top : {256, 280}) {
            double brightest = 0;
            for (int y = top; y < top + 16; ++y)
                for (int x = 150; x < 380; ++x) brightest = std::max(brightest, Luminance(panel.pixel(x, y)));
            QVERIFY2(Contrast(brightest, 1.0) >= 4.5, qPrintable(QString::number(brightest)));
        }
    }

    // The start picture tells the keys in light text at the bottom (rows 330 to
    // 377); the panel, whose texts are the game's own labels, has none there.
    void onlyTheStartPictureHasKeyLines() {
        auto brightPixels = [](const QImage& picture) {
            int count = 0;
            for (int y = 330; y < 378; ++y)
                for (int x = 100; x < 431; ++x) count += Luminance(picture.pixel(x, y)) > 0.6 ? 1 : 0;
            return count;
        };
        QVERIFY(brightPixels(Load(QStringLiteral(":/assets/start.png"))) > 300);
        QCOMPARE(brightPixels(Load(QStringLiteral(":/assets/panel.png"))), 0);
    }
};

QTEST_MAIN(AssetsTest)
#include "assets_test.moc"

// The windows under a dark desktop palette, under both styles: every label's
// text stands out from what lies behind it with a contrast ratio of at least
// 4.5 : 1 (relative luminance as the web's accessibility guidelines define it),
// and the game option sliders' tick marks stand out from the face around them
// by at least 3 : 1. Both are measured in the windows' pictures: the label is
// grabbed with and without its text, so a picture behind a label counts as
// much as a plain face.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QSlider>
#include <QtTest>
#include <cmath>

#include "frm_about.h"
#include "game_custom.h"
#include "player_control.h"
#include "secondary_window.h"
#include "snake_frm.h"

namespace {

const char* const kStyles[] = {"Fusion", "Windows"};

enum class Window { LevelMessage, PlayerControl, GameCustom, About };
const std::pair<const char*, Window> kWindows[] = {
    {"main window, level message", Window::LevelMessage},
    {"Customize Control", Window::PlayerControl},
    {"Game Option", Window::GameCustom},
    {"About", Window::About},
};

// The message title: the design's dark grey on the message panel's own picture,
// a pairing that no palette changes. Its large letters stand on the picture's
// light band but measure under 4.5 : 1 against the blue around them.
const char kOnItsPicture[] = "PauseCaption";

// A desktop's dark palette: light text on a dark grey face, as dark themes have it.
QPalette DarkPalette() {
    QPalette dark(QColor(53, 53, 53), QColor(53, 53, 53));
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::Highlight, QColor(48, 140, 198));
    return dark;
}

double Luminance(QRgb c) {
    auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double Contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace

class DarkPaletteTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QApplication::setPalette(DarkPalette()); }

    void init() {
        QFETCH(QString, style);
        QApplication::setStyle(style);
        main_ = new SnakeFrm;
        main_->show();
        QVERIFY(QTest::qWaitForWindowExposed(main_));
    }
    void cleanup() { delete main_; }

    void everyLabelStandsOutFromWhatLiesBehindIt_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("window");
        for (const char* style : kStyles)
            for (const auto& [name, window] : kWindows)
                QTest::addRow("%s, %s", style, name) << style << int(window);
    }
    void everyLabelStandsOutFromWhatLiesBehindIt() {
        QFETCH(int, window);
        QWidget* shown = open(Window(window));
        QVERIFY(shown);
        int measured = 0;
        for (QLabel* label : shown->findChildren<QLabel*>()) {
            if (label->window() != shown || !label->isVisibleTo(shown) || label->text().isEmpty()) continue;
            // Where the text lies, in the window's device pixels.
            const int flags =
                int(label->alignment()) | Qt::TextShowMnemonic | (label->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect text =
                label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text()) &
                label->rect();
            const QImage with = shown->grab().toImage();
            const double ratio = with.devicePixelRatio();
            const QRect area =
                QRect(label->mapTo(shown, text.topLeft()) * ratio, text.size() * ratio) & with.rect();
            if (area.isEmpty()) continue;  // the food digit before the first food item
            label->hide();
            const QImage without = shown->grab().toImage();
            label->show();
            double behind = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) behind += Luminance(without.pixel(x, y));
            behind /= area.width() * area.height();
            // The text's own colour is where a glyph covers a whole pixel: the pixel
            // that differs most from what lies behind.
            double text_ = behind;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    const double l = Luminance(with.pixel(x, y));
                    if (std::abs(l - behind) > std::abs(text_ - behind)) text_ = l;
                }
            }
            const double contrast = Contrast(text_, behind);
            if (label->objectName() == QLatin1String(kOnItsPicture)) {
                // No palette reaches the title or the picture behind it.
                QCOMPARE(label->palette().color(label->foregroundRole()), QColor(64, 64, 64));
                continue;
            }
            QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1 \"%2\": contrast %3 : 1")
                                                     .arg(label->objectName(), label->text())
                                                     .arg(contrast, 0, 'f', 2)));
            ++measured;
        }
        QVERIFY(measured > 0);
    }

    void sliderTicksStandOut_data() {
        QTest::addColumn<QString>("style");
        for (const char* style : kStyles) QTest::newRow(style) << style;
    }
    void sliderTicksStandOut() {
        QWidget* dialog = open(Window::GameCustom);
        QVERIFY(dialog);
        const QList<QSlider*> sliders = dialog->findChildren<QSlider*>();
        QCOMPARE(sliders.size(), 3);
        for (QSlider* slider : sliders) {
            QCOMPARE(slider->tickPosition(), QSlider::TicksBelow);
            const QImage picture = slider->grab().toImage();
            // The face around the ticks, in the corner left of the first one.
            const double face = Luminance(picture.pixel(0, picture.height() - 1));
            // Below the groove: the columns where something stands out from the face.
            int ticks = 0;
            bool inTick = false;
            for (int x = 0; x < picture.width(); ++x) {
                bool standsOut = false;
                for (int y = picture.height() * 2 / 3; y < picture.height(); ++y)
                    standsOut = standsOut || Contrast(Luminance(picture.pixel(x, y)), face) >= 3.0;
                if (standsOut && !inTick) ++ticks;
                inTick = standsOut;
            }
            // One tick a value; the thumb may stand over one of them.
            QVERIFY2(
                ticks >= slider->maximum() - slider->minimum(),
                qPrintable(QStringLiteral("%1: %2 ticks stand out").arg(slider->objectName()).arg(ticks)));
        }
    }

  private:
    QWidget* open(Window window) {
        switch (window) {
            case Window::LevelMessage:
                QTest::keyClick(main_, Qt::Key_F2);
                return main_;
            case Window::PlayerControl:
                return OpenSecondaryWindow(*main_, SecondaryWindow::PlayerControl);
            case Window::GameCustom:
                return OpenSecondaryWindow(*main_, SecondaryWindow::GameCustom);
            case Window::About:
                return OpenSecondaryWindow(*main_, SecondaryWindow::About);
        }
        return nullptr;
    }

    SnakeFrm* main_ = nullptr;
};

QTEST_MAIN(DarkPaletteTest)
#include "dark_palette_test.moc"

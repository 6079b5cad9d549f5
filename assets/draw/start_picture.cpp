// Lays out the start picture: the title, the snake motif and the key lines.
#include "start_picture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "flare_background.h"
#include "lettering.h"
#include "snake_motif.h"

namespace {

// A line of the key help, in runs: the key names stand out in gold.
struct Run {
    const char* text;
    bool key;
};

struct KeyLine {
    // In design pixels from the top, like the other positions here; the painter's scale turns them
    // into device pixels.
    double baseline;
    Run runs[3];
};

constexpr KeyLine kKeyLines[] = {
    {346, {{"Press ", false}, {"F2", true}, {" for a 1 Player Game", false}}},
    {370, {{"Press ", false}, {"Shift+F2", true}, {" for a 2 Player Game", false}}},
};

QFont titleFont(int pixels) {
    QFont font(QStringLiteral("Lato"));
    font.setWeight(QFont::Black);
    font.setPixelSize(pixels);
    font.setLetterSpacing(QFont::PercentageSpacing, 102);
    return font;
}

QFont keyLineFont() {
    QFont font(QStringLiteral("Lato"));
    font.setWeight(QFont::Bold);
    font.setPixelSize(15);
    return font;
}

// The word as a path whose box is centred on x and whose baseline is at y.
QPainterPath centredWord(const QString& word, const QFont& font, double x, double baseline) {
    QPainterPath path;
    path.addText(0, baseline, font, word);
    return path.translated(x - path.boundingRect().center().x(), 0);
}

// The words sit 7 percent of the width left and right of the middle, a staggered pair. Both go
// into one path, so the gold gradient, which spans the path's box, runs once over the two lines
// together.
void paintTitle(QPainter& painter, const QSize& size) {
    QPainterPath letters = centredWord(QStringLiteral("Zuppler"), titleFont(92), size.width() * 0.43, 128);
    letters.addPath(centredWord(QStringLiteral("Varduna"), titleFont(92), size.width() * 0.57, 218));
    paintGoldLettering(painter, letters);
}

void paintKeyLine(QPainter& painter, const QSize& size, const KeyLine& line) {
    const QFont font = keyLineFont();
    const QFontMetricsF metrics(font);
    // The runs are drawn one by one, so their advances are summed first to centre the line as a
    // whole.
    double width = 0;
    for (const Run& run : line.runs) width += metrics.horizontalAdvance(QString::fromUtf8(run.text));
    double x = (size.width() - width) / 2;
    painter.setFont(font);
    for (const Run& run : line.runs) {
        const QString text = QString::fromUtf8(run.text);
        painter.setPen(QColor(0, 0, 20, 200));
        // The dark copy goes down first, so that the coloured text covers all but its lower right
        // edge.
        painter.drawText(QPointF(x + 1.5, line.baseline + 1.5), text);
        painter.setPen(run.key ? QColor(255, 214, 70) : QColor(235, 242, 255));
        painter.drawText(QPointF(x, line.baseline), text);
        x += metrics.horizontalAdvance(text);
    }
}

}  // namespace

QImage drawStartPicture(const QSize& design, const QSize& device) {
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // Casting to double keeps the fraction: 600 device pixels over a design of 400 give 1.5.
    // Neither side of the design may be 0.
    painter.scale(double(device.width()) / design.width(), double(device.height()) / design.height());
    const QSize& size = design;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Takes the design size because the painter is already scaled.
    paintFlareBackground(painter, size);
    // The area stops 80 pixels short of the right edge, since the head and tongue reach about 34
    // pixels beyond it.
    paintSnakeMotif(painter, QRectF(70, 250, size.width() - 150, 56));
    paintTitle(painter, size);
    for (const KeyLine& line : kKeyLines) paintKeyLine(painter, size, line);
    painter.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

// Lays out the setup program's two pictures from the game's own motifs.
#include "installer_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "bullseye_icon.h"
#include "flare_background.h"
#include "lettering.h"
#include "snake_motif.h"

namespace {

// Lays the word out from x = 0 and then shifts it by the distance from its box's centre to x, so
// the height stays exactly on the baseline.
QPainterPath centredWord(const QString& word, int pixels, double x, double baseline) {
    QFont font(QStringLiteral("Lato"));
    font.setWeight(QFont::Black);
    font.setPixelSize(pixels);
    QPainterPath path;
    path.addText(0, baseline, font, word);
    return path.translated(x - path.boundingRect().center().x(), 0);
}

}  // namespace

QImage drawInstallerSidePicture(double scale) {
    // Sizes round to whole pixels: a scale of 1.25 gives 205 x 393, from 392.5.
    const QSize size(qRound(164 * scale), qRound(314 * scale));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Painted before the painter is scaled because this size is in device pixels; everything after
    // it uses 164 x 314 units.
    paintFlareBackground(painter, size);
    painter.scale(scale, scale);
    // Drawn at its final size, 96 pixels at scale 1.5, so the 64-unit target below needs no
    // resampling.
    const QImage icon = drawBullseyeIcon(qRound(64 * scale), IconEdge::Smooth);
    painter.drawImage(QRectF(50, 28, 64, 64), icon);
    QPainterPath letters = centredWord(QStringLiteral("Zuppler"), 34, 82, 150);
    letters.addPath(centredWord(QStringLiteral("Varduna"), 34, 82, 190));
    paintGoldLettering(painter, letters);
    paintSnakeMotif(painter, QRectF(14, 226, 136, 34));
    painter.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage drawInstallerHeaderPicture(double scale) {
    QImage image(qRound(150 * scale), qRound(57 * scale), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = qRound(48 * scale);
    const QImage icon = drawBullseyeIcon(side, IconEdge::Smooth);
    // At scale 1 this is x = 150 - 48 - 6 = 96, y = 4.
    painter.drawImage(image.width() - side - qRound(6 * scale), (image.height() - side) / 2, icon);
    painter.end();
    return image;
}

// The title style is built in layers, back to front: glow, shadow, outline,
// gradient fill, a shine on the upper half, a thin light rim.
#include "lettering.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace {

// Strokes the path with ever narrower, faint pens: a cheap, even blur.
void paintSoftHalo(QPainter& painter, const QPainterPath& path, QColor colour, double width, int layers) {
    for (int i = 0; i < layers; ++i) {
        painter.setPen(
            QPen(colour, width * (layers - i) / layers, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
    }
}

}  // namespace

void paintGoldLettering(QPainter& painter, const QPainterPath& letters) {
    const QRectF box = letters.boundingRect();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);

    paintSoftHalo(painter, letters, QColor(110, 170, 255, 14), 26, 8);
    paintSoftHalo(painter, letters.translated(4, 6), QColor(0, 0, 16, 40), 14, 6);

    painter.setPen(QPen(QColor(48, 18, 0), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(letters);

    QLinearGradient gold(box.topLeft(), box.bottomLeft());
    gold.setColorAt(0.00, QColor(255, 252, 214));
    gold.setColorAt(0.30, QColor(255, 222, 90));
    gold.setColorAt(0.52, QColor(236, 150, 20));
    gold.setColorAt(0.56, QColor(200, 100, 10));
    gold.setColorAt(0.80, QColor(250, 180, 50));
    gold.setColorAt(1.00, QColor(255, 226, 120));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gold);
    painter.drawPath(letters);

    // A soft shine over the upper half of the letters.
    painter.setClipPath(letters);
    QLinearGradient shine(box.topLeft(), QPointF(box.left(), box.top() + box.height() * 0.5));
    shine.setColorAt(0.0, QColor(255, 255, 255, 150));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.fillRect(QRectF(box.left(), box.top(), box.width(), box.height() * 0.5), shine);
    painter.setClipping(false);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 246, 200, 170), 1.0));
    painter.drawPath(letters);
    painter.restore();
}

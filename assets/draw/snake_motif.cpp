// The snake's body is a chain of shaded discs along a sine curve, growing from a
// thin tail to the neck; banded discs give it stripes. The head, eye and
// tongue follow the curve's direction at its end.
#include "snake_motif.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRectF>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kWaves = 1.75;   // sine periods along the body
constexpr double kStep = 1.0;     // pixels between discs
constexpr double kStripe = 17.0;  // pixels between stripes
constexpr double kStripeWidth = 6.0;
constexpr double kMaxRadius = 10.0;

struct Curve {
    QRectF area;
    QPointF pointAt(double u) const {
        const double amplitude = area.height() * 0.5 - kMaxRadius;
        return {area.left() + u * area.width(),
                area.center().y() + amplitude * std::sin(2 * kPi * kWaves * u)};
    }
};

void paintBodyDisc(QPainter& painter, QPointF at, double radius, bool stripe) {
    const QColor light = stripe ? QColor(60, 150, 50) : QColor(190, 250, 110);
    const QColor dark = stripe ? QColor(0, 40, 10) : QColor(20, 110, 30);
    QRadialGradient shade(at + QPointF(-radius * 0.3, -radius * 0.45), radius * 1.3);
    shade.setColorAt(0.0, light);
    shade.setColorAt(1.0, dark);
    painter.setBrush(shade);
    painter.drawEllipse(at, radius, radius);
}

// The head is drawn in units of the neck's radius, pointing along +x.
void paintHead(QPainter& painter, QPointF neck, double angle) {
    painter.save();
    painter.translate(neck);
    painter.rotate(angle * 180 / kPi);
    painter.scale(kMaxRadius / 10, kMaxRadius / 10);

    // The forked tongue, behind the head.
    painter.setPen(QPen(QColor(235, 30, 40), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    QPainterPath tongue(QPointF(18, 1));
    tongue.lineTo(29, 1);
    tongue.lineTo(34, -3);
    tongue.moveTo(29, 1);
    tongue.lineTo(34, 5);
    painter.drawPath(tongue);

    painter.setPen(QPen(QColor(0, 40, 10), 1.2));
    QRadialGradient shade(QPointF(6, -6), 18);
    shade.setColorAt(0.0, QColor(200, 255, 130));
    shade.setColorAt(1.0, QColor(20, 110, 30));
    painter.setBrush(shade);
    QPainterPath head(QPointF(-6, -9.5));
    head.cubicTo(4, -14, 21, -10, 22, 0);
    head.cubicTo(21, 9, 4, 13, -6, 9.5);
    head.closeSubpath();
    painter.drawPath(head);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 236, 90));
    painter.drawEllipse(QPointF(10, -5), 3.6, 3.0);
    painter.setBrush(QColor(10, 10, 10));
    painter.drawEllipse(QPointF(10.8, -5), 1.2, 2.5);
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawEllipse(QPointF(9.2, -6.2), 0.9, 0.9);
    painter.setBrush(QColor(0, 50, 10));
    painter.drawEllipse(QPointF(19, -2.5), 0.9, 0.7);  // nostril
    painter.restore();
}

}  // namespace

void paintSnakeMotif(QPainter& painter, const QRectF& area) {
    const Curve curve{area};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // The length of the curve, to place discs evenly along it.
    double length = 0;
    constexpr int kSamples = 2000;
    for (int i = 1; i <= kSamples; ++i) {
        const QPointF d = curve.pointAt(double(i) / kSamples) - curve.pointAt(double(i - 1) / kSamples);
        length += std::hypot(d.x(), d.y());
    }

    // A soft shadow under the whole body first, then the discs from tail to neck.
    painter.setPen(Qt::NoPen);
    for (double s = 0; s <= length; s += kStep * 2) {
        const double radius = 2 + (kMaxRadius - 2) * std::sqrt(s / length);
        painter.setBrush(QColor(0, 0, 20, 22));
        painter.drawEllipse(curve.pointAt(s / length) + QPointF(3, 5), radius + 2, radius + 2);
    }
    for (double s = 0; s <= length; s += kStep) {
        const double radius = 2 + (kMaxRadius - 2) * std::sqrt(s / length);
        const bool stripe = std::fmod(length - s, kStripe) < kStripeWidth && s < length - kStripe;
        paintBodyDisc(painter, curve.pointAt(s / length), radius, stripe);
    }
    const QPointF neck = curve.pointAt(1.0);
    const QPointF before = curve.pointAt(1.0 - 0.01);
    paintHead(painter, neck, std::atan2(neck.y() - before.y(), neck.x() - before.x()));
    painter.restore();
}

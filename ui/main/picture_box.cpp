// Painting a picture box in device pixels: the border one line wide on every
// side, the picture filling what lies inside it.
#include "picture_box.h"

#include <QPainter>

#include "device_pixels.h"

PictureBox::PictureBox(const QString& resource, QWidget* parent) : QWidget(parent), resource_(resource) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::paintEvent(QPaintEvent*) {
    // Decoded when first shown: the message panel's picture is not needed for the first frame.
    if (picture_.isNull()) picture_.load(resource_);
    QPainter painter(this);
    const DevicePixels device(painter, size());
    const QRect whole(QPoint(0, 0), device.size());
    painter.fillRect(whole, Qt::black);
    const int line = device.line();
    const QRect inside = whole.adjusted(line, line, -line, -line);
    if (picture_.isNull() || inside.isEmpty()) return;
    if (fitted_.size() != inside.size()) {
        fitted_ = inside.size() == picture_.size()
                      ? picture_
                      : picture_.scaled(inside.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    painter.drawImage(inside.topLeft(), fitted_);
}

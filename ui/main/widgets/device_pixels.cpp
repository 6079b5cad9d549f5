// Device pixels follow Qt's own rounding of a widget's edges (each edge to the
// nearest device pixel, as its clip is rounded), so what is painted here fills
// exactly the pixels the widget owns.
#include "device_pixels.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include "twips.h"

DevicePixels::DevicePixels(QPainter& painter, const QSize& logicalSize) {
    const QTransform toDevice = painter.deviceTransform();
    ratio_ = toDevice.m11() > 0 ? toDevice.m11() : 1.0;
    origin_ = QPointF(toDevice.dx(), toDevice.dy());
    anchor_ = QPoint(qRound(origin_.x()), qRound(origin_.y()));
    size_ = QSize(deviceX(logicalSize.width()), deviceY(logicalSize.height()));
    // The window's own device pixels can end before the widget's rounded edge:
    // a line drawn at the edge must stay on the device to be seen.
    if (const QPaintDevice* target = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr)
        size_ = size_.boundedTo(QSize(target->width() - anchor_.x(), target->height() - anchor_.y()));
    const QPointF shift = (QPointF(anchor_) - origin_) / ratio_;
    painter.setWorldTransform(QTransform(1 / ratio_, 0, 0, 1 / ratio_, shift.x(), shift.y()));
}

int DevicePixels::deviceX(double logicalX) const {
    return qRound(origin_.x() + logicalX * ratio_) - anchor_.x();
}

int DevicePixels::deviceY(double logicalY) const {
    return qRound(origin_.y() + logicalY * ratio_) - anchor_.y();
}

QRect DevicePixels::toDevice(const QRect& logical) const {
    const int left = deviceX(logical.x()), top = deviceY(logical.y());
    return QRect(left, top, deviceX(logical.x() + logical.width()) - left,
                 deviceY(logical.y() + logical.height()) - top);
}

int DevicePixels::line() const {
    return linePixels(ratio_);
}

// Painting in whole device pixels. At a fractional device pixel ratio a widget
// can start half-way through a device pixel, and a line drawn in the widget's
// own pixels then comes out one device pixel wide here and two there. A painter
// switched to device pixels draws every line at the same width wherever it falls.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

class QPainter;

class DevicePixels {
  public:
    // Switches the painter, fresh from a paint event, to device pixels: one unit is
    // one device pixel and (0, 0) is the first device pixel the widget owns.
    // logicalSize is the widget's size in its own pixels.
    DevicePixels(QPainter& painter, const QSize& logicalSize);

    // The widget's own device pixels, from (0, 0).
    QSize size() const { return size_; }
    // The device pixels that a rectangle in the widget's own pixels covers.
    QRect toDevice(const QRect& logical) const;
    // The width of a line one pixel wide at 96 dpi.
    int line() const;

  private:
    int deviceX(double logicalX) const;
    int deviceY(double logicalY) const;

    double ratio_ = 1.0;
    QPointF origin_;  // the widget's top-left corner on the device
    QPoint anchor_;   // the device pixel its painting starts at
    QSize size_;
};

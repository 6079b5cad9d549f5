// Each line finds where the separator's first line starts on the device and
// counts whole line widths down from there; the rest of its widget stays clear.
#include "etched_line.h"

#include <QPainter>

#include "device_pixels.h"

namespace {

constexpr int kRoom = 2;

}  // namespace

EtchedLine::EtchedLine(const QColor& colour, int thickness, int below, QWidget* parent)
    : QWidget(parent), colour_(colour), thickness_(thickness), below_(below) {}

void EtchedLine::lay(int left, int top, int width) {
    setGeometry(left, top, width, thickness_ + kRoom);
}

void EtchedLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const DevicePixels device(painter, size());
    const int line = device.line();
    const int first = device.toDevice(QRect(0, -below_, 1, 1)).top();
    painter.fillRect(QRect(0, first + below_ * line, device.size().width(), thickness_ * line), colour_);
}

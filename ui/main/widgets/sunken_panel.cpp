// The panel draws itself rather than through the label: the frame that a
// label draws in its own pixels would come out one device pixel wide on one
// side and two on the other at a fractional ratio. The text stands where a
// label with this frame puts it: inside the frame, indented by half an 'x'.
#include "sunken_panel.h"

#include <QPainter>
#include <QStyle>

#include "device_pixels.h"

SunkenPanel::SunkenPanel(QWidget* parent) : QLabel(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

void SunkenPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int textIndent = indent() >= 0 ? indent() : fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (alignment() & Qt::AlignLeft) room.setLeft(room.left() + textIndent);
    if (alignment() & Qt::AlignRight) room.setRight(room.right() - textIndent);
    style()->drawItemText(&painter, room, int(alignment()), palette(), isEnabled(), text(), foregroundRole());

    // Sunken: dark above and on the left, light below and on the right.
    const DevicePixels device(painter, size());
    const QRect whole(QPoint(0, 0), device.size());
    const int w = device.line();
    const QColor dark = palette().color(QPalette::Dark), light = palette().color(QPalette::Light);
    painter.fillRect(QRect(0, 0, whole.width(), w), dark);
    painter.fillRect(QRect(0, 0, w, whole.height()), dark);
    painter.fillRect(QRect(0, whole.height() - w, whole.width(), w), light);
    painter.fillRect(QRect(whole.width() - w, w, w, whole.height() - w), light);
}

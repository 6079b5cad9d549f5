// Painting a picture box: border first, picture inside it.
#include "ui/main/picture_box.h"

#include <QPainter>

PictureBox::PictureBox(const QString& resource, QWidget* parent) : QWidget(parent), resource_(resource) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::paintEvent(QPaintEvent*) {
    // Decoded when first shown: the message panel's picture is not needed for the first frame.
    if (picture_.isNull()) picture_.load(resource_);
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.drawPixmap(1, 1, picture_);
}

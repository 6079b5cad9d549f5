// Painting a picture box in device pixels: the border one line wide on every
// side, the picture filling what lies inside it. The pictures are drawn for the
// common ratios of screens at the very size they have inside the border there,
// so that their lettering stays as sharp as the menus: only at another ratio
// is a picture scaled, from the one drawn for 2 where it is larger than 1.
#include "picture_box.h"

#include <QPainter>

#include "device_pixels.h"

namespace {

QImage loadPicture(const QString& name, double ratio) {
    QImage picture;
    if (ratio != 1) picture.load(QStringLiteral(":/assets/%1@%2x.png").arg(name).arg(ratio));
    if (picture.isNull() && ratio > 1) picture.load(QStringLiteral(":/assets/%1@2x.png").arg(name));
    if (picture.isNull()) picture.load(QStringLiteral(":/assets/%1.png").arg(name));
    // Drawn here in device pixels, whatever ratio Qt reads from the file's name.
    picture.setDevicePixelRatio(1);
    return picture;
}

}  // namespace

PictureBox::PictureBox(const QString& name, QWidget* parent) : QWidget(parent), name_(name) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Decoded when first shown (the message panel's picture is not needed for
    // the first frame), and again on a screen of another ratio.
    const double ratio = painter.device()->devicePixelRatio();
    if (ratio != pictureRatio_) {
        picture_ = loadPicture(name_, ratio);
        pictureRatio_ = ratio;
        fitted_ = QImage();
    }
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

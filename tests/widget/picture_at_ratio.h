// Whether the main window shows the start picture or the message panel's
// background as drawn for its screen's device pixel ratio: at the ratios the
// pictures are drawn for (<name>@<ratio>x.png), every device pixel inside the
// picture box's border is the drawn picture's own; at 1 it is the picture of
// 1 fitted to the box, as it always was. For the tests that look at the
// pictures on screens of different ratios.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

// Empty when the picture box shows its picture as drawn for the window's ratio;
// else what differs. name: "start" or "panel"; rows: how many of the picture's
// rows (in pixels at 96 dpi) to compare, above whatever the box shows over it.
inline QString PictureFault(QWidget& window, const QWidget& box, const QString& name, int rows) {
    const QImage shown = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double ratio = shown.devicePixelRatio();
    const int line = std::max(1, int(std::floor(ratio + 0.5)));
    const QPoint at = box.mapTo(&window, QPoint(0, 0));
    const QPoint inside(qRound(at.x() * ratio) + line, qRound(at.y() * ratio) + line);
    // The box's right edge lies beyond the window's.
    const QSize size(std::min(qRound((at.x() + box.width()) * ratio), shown.width()) - line - inside.x(),
                     qRound((at.y() + box.height()) * ratio) - line - inside.y());
    QImage drawn;
    if (qFuzzyCompare(ratio, 1.0)) {
        drawn = QImage(QStringLiteral(":/assets/%1.png").arg(name))
                    .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    } else {
        drawn = QImage(QStringLiteral(":/assets/%1@%2x.png").arg(name).arg(ratio));
        if (drawn.isNull())
            return QStringLiteral("no %1 picture drawn for the ratio %2").arg(name).arg(ratio);
    }
    drawn = drawn.convertToFormat(QImage::Format_RGB32);
    if (drawn.size() != size)
        return QStringLiteral("the %1 picture for %2 is %3 x %4, the box holds %5 x %6")
            .arg(name)
            .arg(ratio)
            .arg(drawn.width())
            .arg(drawn.height())
            .arg(size.width())
            .arg(size.height());
    int differing = 0;
    QPoint first;
    for (int y = 0; y < std::min(size.height(), qRound(rows * ratio)); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (shown.pixel(inside + QPoint(x, y)) != drawn.pixel(x, y) && differing++ == 0)
                first = QPoint(x, y);
    if (!differing) return {};
    return QStringLiteral("%1 pixels of the %2 picture at %3 are not as drawn, the first at %4, %5")
        .arg(differing)
        .arg(name)
        .arg(ratio)
        .arg(first.x())
        .arg(first.y());
}

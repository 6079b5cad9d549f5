// Painting a frame: the etched line with a gap for the caption, then the caption.
#include "frame.h"

#include <qdrawutil.h>

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace {

// The caption starts this far from the frame's left edge.
constexpr int kCaptionIndent = 8;

}  // namespace

Frame::Frame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

QRect Frame::captionRect() const {
    // Half a space's width of room on either side of the text keeps the line clear of it.
    return QRect(QPoint(kCaptionIndent, 0),
                 fontMetrics().size(Qt::TextShowMnemonic, title() + QLatin1Char(' ')));
}

QRect Frame::lineRect() const {
    return rect().adjusted(0, captionRect().height() / 2, 0, 0);
}

void Frame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect caption = captionRect();
    painter.save();
    painter.setClipRegion(QRegion(rect()).subtracted(caption));
    qDrawShadeRect(&painter, lineRect(), palette(), true, kLineWidth / 2, 0);
    painter.restore();

    QStyleOption option;
    option.initFrom(this);
    int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)) flags |= Qt::TextHideMnemonic;
    style()->drawItemText(&painter, caption, flags, palette(), isEnabled(), title(), QPalette::WindowText);
}

// Writing cells into the play field's picture and copying it to the screen.
#include "play_screen.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "device_pixels.h"
#include "game_fonts.h"
#include "key_codes.h"
#include "twips.h"

namespace {

// More separate changed rectangles than this in one turn of the event loop (a
// level build) are repainted as their bounding box.
constexpr std::size_t kMaxDirtyRects = 16;

QSize pictureSize(double dpr) {
    return {twipsToPixels(PlayScreen::kWidthTwips, dpr), twipsToPixels(PlayScreen::kHeightTwips, dpr)};
}

void fillSpan(uchar* bits, qsizetype bytesPerLine, int left, int top, int right, int bottom, QRgb colour) {
    for (int y = top; y < bottom; ++y) {
        auto* row = reinterpret_cast<QRgb*>(bits + y * bytesPerLine);
        std::fill(row + left, row + right, colour);
    }
}

}  // namespace

PlayScreen::PlayScreen(QWidget* parent) : QWidget(parent), number_(new QLabel(QStringLiteral("1"), this)) {
    setObjectName(QStringLiteral("PlayScreen"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(pictureSize(1.0));
    const double dpr = devicePixelRatioF();
    picture_ = QImage(pictureSize(dpr), QImage::Format_RGB32);
    picture_.setDevicePixelRatio(dpr);
    picture_.fill(Qt::black);
    tabulatePixels();

    number_->setObjectName(QStringLiteral("Number"));
    number_->setFont(numberFont());
    number_->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette = number_->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 255, 0));
    number_->setPalette(palette);
    placeNumber(QStringLiteral("1"), 10680, 8040);
}

int PlayScreen::devicePixels(int twips) const {
    if (twips >= 0 && std::size_t(twips) < pixelsOfTwips_.size()) return pixelsOfTwips_[std::size_t(twips)];
    return twipsToPixels(twips, dpr_);
}

void PlayScreen::drawRect(int x1, int y1, int x2, int y2, Rgb colour, bool filled) {
    // The ratio changes only between events: check it once per turn of the event loop, not per cell.
    if (!flushPosted_) matchDevicePixelRatio();
    const DrawRecord::Drawing drawing{x1, y1, x2, y2, colour, filled};
    record_.add(drawing);
    const QRect changed = paint(drawing);
    if (!changed.isEmpty()) markDirty(changed);
}

QRect PlayScreen::paint(const DrawRecord::Drawing& d) {
    // The far corner is the first 96-dpi pixel past the rectangle; the rectangle
    // ends one line width before that pixel's far edge. A cell's 15 unpainted twips
    // thus make a grid line of the same width everywhere, and the cells take up
    // the rounding.
    const int line = linePixels(dpr_);
    const int left = std::clamp(devicePixels(d.x1), 0, size_.width());
    const int top = std::clamp(devicePixels(d.y1), 0, size_.height());
    const int right = std::clamp(devicePixels(d.x2 + kTwipsPerPixel) - line, left, size_.width());
    const int bottom = std::clamp(devicePixels(d.y2 + kTwipsPerPixel) - line, top, size_.height());
    if (left == right || top == bottom) return {};
    const QRgb rgb = qRgb(d.colour.r, d.colour.g, d.colour.b);
    uchar* bits = picture_.bits();
    const qsizetype bpl = picture_.bytesPerLine();
    if (d.filled) {
        fillSpan(bits, bpl, left, top, right, bottom, rgb);
    } else {
        // A one-pixel outline at 96 dpi, as wide as the grid line.
        const int w = line;
        fillSpan(bits, bpl, left, top, right, std::min(top + w, bottom), rgb);
        fillSpan(bits, bpl, left, std::max(bottom - w, top), right, bottom, rgb);
        fillSpan(bits, bpl, left, top, std::min(left + w, right), bottom, rgb);
        fillSpan(bits, bpl, std::max(right - w, left), top, right, bottom, rgb);
    }
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void PlayScreen::placeNumber(const QString& caption, int left, int top) {
    number_->setText(caption);
    number_->adjustSize();
    number_->move(twipsToPixels(left), twipsToPixels(top));
}

void PlayScreen::tabulatePixels() {
    const double dpr = picture_.devicePixelRatio();
    dpr_ = dpr;
    size_ = picture_.size();
    pixelsOfTwips_.resize(std::size_t(kWidthTwips) + 1);
    for (int t = 0; t <= kWidthTwips; ++t) pixelsOfTwips_[std::size_t(t)] = twipsToPixels(t, dpr);
}

void PlayScreen::matchDevicePixelRatio() {
    const double dpr = devicePixelRatioF();
    if (qFuzzyCompare(dpr, picture_.devicePixelRatio())) return;
    // The window moved to a screen of another ratio: the same drawings at the new
    // ratio, so every line keeps its one width there.
    picture_ = QImage(pictureSize(dpr), QImage::Format_RGB32);
    picture_.setDevicePixelRatio(dpr);
    picture_.fill(Qt::black);
    tabulatePixels();
    for (const DrawRecord::Drawing& drawing : record_.replay()) paint(drawing);
    update();
}

QRect PlayScreen::logicalRect(const QRect& deviceRect) const {
    const double dpr = picture_.devicePixelRatio();
    return QRect(QPoint(int(std::floor(deviceRect.left() / dpr)), int(std::floor(deviceRect.top() / dpr))),
                 QPoint(int(std::ceil((deviceRect.right() + 1) / dpr)) - 1,
                        int(std::ceil((deviceRect.bottom() + 1) / dpr)) - 1));
}

void PlayScreen::markDirty(const QRect& deviceRect) {
    // Device pixels here; the conversion to the widget's pixels waits for the flush.
    if (dirtyBounds_.isNull()) {
        dirtyBounds_ = deviceRect;
    } else {
        dirtyBounds_.setCoords(std::min(dirtyBounds_.left(), deviceRect.left()),
                               std::min(dirtyBounds_.top(), deviceRect.top()),
                               std::max(dirtyBounds_.right(), deviceRect.right()),
                               std::max(dirtyBounds_.bottom(), deviceRect.bottom()));
    }
    if (dirty_.size() <= kMaxDirtyRects) dirty_.push_back(deviceRect);
    if (!flushPosted_) {
        flushPosted_ = true;
        QMetaObject::invokeMethod(this, &PlayScreen::flushDirty, Qt::QueuedConnection);
    }
}

void PlayScreen::flushDirty() {
    flushPosted_ = false;
    if (dirty_.size() > kMaxDirtyRects) {
        update(logicalRect(dirtyBounds_));
    } else {
        for (const QRect& r : dirty_) update(logicalRect(r));
    }
    dirty_.clear();
    dirtyBounds_ = QRect();
}

void PlayScreen::paintEvent(QPaintEvent* event) {
    matchDevicePixelRatio();
    QPainter painter(this);
    // Pixel for pixel, wherever on the device the field starts.
    const DevicePixels device(painter, size());
    for (const QRect& r : event->region()) {
        const QRectF part(device.toDevice(r));
        painter.drawImage(part, picture_, part);
    }
    lastPainted_ = event->region();
    ++paintCount_;
}

void PlayScreen::keyPressEvent(QKeyEvent* event) {
    if (onKeyDown) onKeyDown(windowsKeyCode(*event));
    event->accept();
}

// Tab steers like any other key: it never moves the focus off the play field.
bool PlayScreen::focusNextPrevChild(bool) {
    return false;
}

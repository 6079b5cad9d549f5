// Writing cells into the play field's picture and copying it to the screen.
#include "ui/main/play_screen.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/main/game_fonts.h"
#include "ui/main/key_codes.h"
#include "ui/main/twips.h"

namespace {

// More separate changed rectangles than this in one turn of the event loop (a
// level build) are repainted as their bounding box.
constexpr std::size_t kMaxDirtyRects = 16;

QSize PictureSize(double dpr) {
    return {TwipsToPixels(PlayScreen::kWidthTwips, dpr), TwipsToPixels(PlayScreen::kHeightTwips, dpr)};
}

void FillSpan(QImage& image, int left, int top, int right, int bottom, QRgb colour) {
    for (int y = top; y < bottom; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(row + left, row + right, colour);
    }
}

}  // namespace

PlayScreen::PlayScreen(QWidget* parent) : QWidget(parent), number_(new QLabel(QStringLiteral("1"), this)) {
    setObjectName(QStringLiteral("PlayScreen"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(PictureSize(1.0));
    const double dpr = devicePixelRatioF();
    picture_ = QImage(PictureSize(dpr), QImage::Format_RGB32);
    picture_.setDevicePixelRatio(dpr);
    picture_.fill(Qt::black);

    number_->setObjectName(QStringLiteral("Number"));
    number_->setFont(NumberFont());
    number_->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette = number_->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 255, 0));
    number_->setPalette(palette);
    PlaceNumber(QStringLiteral("1"), 10680, 8040);
}

void PlayScreen::DrawRect(int x1, int y1, int x2, int y2, Rgb colour, bool filled) {
    matchDevicePixelRatio();
    const double dpr = picture_.devicePixelRatio();
    const int left = std::clamp(TwipsToPixels(x1, dpr), 0, picture_.width());
    const int top = std::clamp(TwipsToPixels(y1, dpr), 0, picture_.height());
    const int right = std::clamp(TwipsToPixels(x2, dpr), left, picture_.width());
    const int bottom = std::clamp(TwipsToPixels(y2, dpr), top, picture_.height());
    if (left == right || top == bottom) return;
    const QRgb rgb = qRgb(colour.r, colour.g, colour.b);
    if (filled) {
        FillSpan(picture_, left, top, right, bottom, rgb);
    } else {
        // A one-pixel outline at 96 dpi, as thick in device pixels as the ratio makes it.
        const int w = std::max(1, int(std::lround(dpr)));
        FillSpan(picture_, left, top, right, std::min(top + w, bottom), rgb);
        FillSpan(picture_, left, std::max(bottom - w, top), right, bottom, rgb);
        FillSpan(picture_, left, top, std::min(left + w, right), bottom, rgb);
        FillSpan(picture_, std::max(right - w, left), top, right, bottom, rgb);
    }
    markDirty(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
}

void PlayScreen::PlaceNumber(const QString& caption, int left, int top) {
    number_->setText(caption);
    number_->adjustSize();
    number_->move(TwipsToPixels(left), TwipsToPixels(top));
}

void PlayScreen::matchDevicePixelRatio() {
    const double dpr = devicePixelRatioF();
    if (qFuzzyCompare(dpr, picture_.devicePixelRatio())) return;
    // The window moved to a screen of another ratio: carry the picture over.
    QImage scaled = picture_.scaled(PictureSize(dpr), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    scaled.setDevicePixelRatio(dpr);
    picture_ = scaled;
    update();
}

void PlayScreen::markDirty(const QRect& deviceRect) {
    const double dpr = picture_.devicePixelRatio();
    const QRect logical(QPoint(int(std::floor(deviceRect.left() / dpr)), int(std::floor(deviceRect.top() / dpr))),
                        QPoint(int(std::ceil((deviceRect.right() + 1) / dpr)) - 1,
                               int(std::ceil((deviceRect.bottom() + 1) / dpr)) - 1));
    dirtyBounds_ |= logical;
    if (dirty_.size() <= kMaxDirtyRects) dirty_.push_back(logical);
    if (!flushPosted_) {
        flushPosted_ = true;
        QMetaObject::invokeMethod(this, &PlayScreen::flushDirty, Qt::QueuedConnection);
    }
}

void PlayScreen::flushDirty() {
    flushPosted_ = false;
    if (dirty_.size() > kMaxDirtyRects) {
        update(dirtyBounds_);
    } else {
        for (const QRect& r : dirty_) update(r);
    }
    dirty_.clear();
    dirtyBounds_ = QRect();
}

void PlayScreen::paintEvent(QPaintEvent* event) {
    matchDevicePixelRatio();
    const double dpr = picture_.devicePixelRatio();
    QPainter painter(this);
    for (const QRect& r : event->region())
        painter.drawImage(QRectF(r), picture_, QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr));
    lastPainted_ = event->region();
    ++paintCount_;
}

void PlayScreen::keyPressEvent(QKeyEvent* event) {
    if (onKeyDown) onKeyDown(WindowsKeyCode(*event));
    event->accept();
}

// Tab steers like any other key: it never moves the focus off the play field.
bool PlayScreen::focusNextPrevChild(bool) { return false; }

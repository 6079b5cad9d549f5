// Painting, mouse, keyboard and auto-repeat of the up-down spinner.
#include "up_down.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWheelEvent>
#include <algorithm>

namespace {

// A held arrow waits a moment, then repeats quickly, like a held key.
constexpr int FirstRepeatMs = 400;
constexpr int RepeatMs = 60;

}  // namespace

UpDown::UpDown(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    repeat_.setSingleShot(false);
    connect(&repeat_, &QTimer::timeout, this, &UpDown::repeatStep);
}

void UpDown::setRange(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    setValue(value_);
}

void UpDown::setSingleStep(int step) {
    singleStep_ = std::max(1, step);
}

void UpDown::setValue(int value) {
    const int clamped = std::clamp(value, minimum_, maximum_);
    if (clamped == value_) return;
    value_ = clamped;
    update();
    emit valueChanged(value_);
}

void UpDown::stepBy(int steps) {
    // Computed in 64 bits so a large step near the ends cannot overflow.
    const long long target = static_cast<long long>(value_) + static_cast<long long>(steps) * singleStep_;
    setValue(static_cast<int>(std::clamp<long long>(target, minimum_, maximum_)));
}

void UpDown::setBuddy(QWidget* buddy) {
    if (buddy_) buddy_->removeEventFilter(this);
    buddy_ = buddy;
    if (buddy_) buddy_->installEventFilter(this);
}

QSize UpDown::sizeHint() const {
    return QSize(16, 18);
}

QRect UpDown::arrowRect(int direction) const {
    const int upperHeight = height() / 2;
    return direction > 0 ? QRect(0, 0, width(), upperHeight)
                         : QRect(0, upperHeight, width(), height() - upperHeight);
}

int UpDown::arrowAt(const QPoint& point) const {
    if (arrowRect(1).contains(point)) return 1;
    if (arrowRect(-1).contains(point)) return -1;
    return 0;
}

void UpDown::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int direction : {1, -1}) {
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = arrowRect(direction);
        button.state &= ~QStyle::State_HasFocus;
        button.state |= held_ == direction && over_ ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &painter, this);

        QStyleOption arrow;
        arrow.initFrom(this);
        arrow.rect = button.rect.adjusted(2, 1, -2, -1);
        if ((direction > 0 && value_ >= maximum_) || (direction < 0 && value_ <= minimum_)) {
            arrow.state &= ~QStyle::State_Enabled;
        }
        const auto primitive = direction > 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown;
        style()->drawPrimitive(primitive, &arrow, &painter, this);
    }
    // The styles' own focus frames are too faint at this size: a highlight-coloured
    // border shows where the arrow keys will go.
    if (hasFocus()) {
        painter.setPen(palette().color(QPalette::Highlight));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void UpDown::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    held_ = arrowAt(event->position().toPoint());
    if (held_ == 0) return;
    over_ = true;
    stepBy(held_);
    repeat_.start(FirstRepeatMs);
    update();
}

// While the button is held the spinner sees every move, wherever the pointer goes.
void UpDown::mouseMoveEvent(QMouseEvent* event) {
    if (held_ == 0) return QWidget::mouseMoveEvent(event);
    if (!(event->buttons() & Qt::LeftButton)) return stopRepeat();
    const bool over = arrowAt(event->position().toPoint()) == held_;
    if (over == over_) return;
    over_ = over;
    // Back on the arrow, the repeat starts again after the same first pause.
    if (over_)
        repeat_.start(FirstRepeatMs);
    else
        repeat_.stop();
    update();
}

void UpDown::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    stopRepeat();
}

// The release of the button may never come here (the window was hidden, or
// another window took the pointer): every way the press can end stops the
// repeat. A press gives the spinner the focus, and a window that loses
// activation takes the focus with it, so losing the focus covers both.
void UpDown::hideEvent(QHideEvent* event) {
    stopRepeat();
    QWidget::hideEvent(event);
}

void UpDown::focusOutEvent(QFocusEvent* event) {
    stopRepeat();
    QWidget::focusOutEvent(event);
}

void UpDown::stopRepeat() {
    if (held_ == 0 && !repeat_.isActive()) return;
    held_ = 0;
    over_ = false;
    repeat_.stop();
    update();
}

void UpDown::repeatStep() {
    // A release that went to another window leaves the button up without telling us.
    if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) return stopRepeat();
    repeat_.setInterval(RepeatMs);
    stepBy(held_);
}

int UpDown::keyStep(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Up:
            return 1;
        case Qt::Key_Down:
            return -1;
        default:
            return 0;
    }
}

void UpDown::keyPressEvent(QKeyEvent* event) {
    const int step = keyStep(*event);
    if (step == 0) return QWidget::keyPressEvent(event);
    stepBy(step);
}

void UpDown::wheelEvent(QWheelEvent* event) {
    const int notches = event->angleDelta().y() / 120;
    if (notches != 0) stepBy(notches);
    event->accept();
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == buddy_ && event->type() == QEvent::KeyPress) {
        const int step = keyStep(*static_cast<QKeyEvent*>(event));
        if (step != 0) {
            stepBy(step);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// When the window manager or the user moves a window onto a screen of another
// scale, X11 keeps its size in device pixels and its size hints as they were:
// Qt then lays the content out at the new scale in the old number of pixels,
// cutting it off or leaving a margin. Asking for the window's one size again as
// it reaches the new screen sets both its native size and its size hints at
// that screen's scale. Where the platform scales the window itself (Windows,
// Wayland) the window already has that size and nothing is asked.
//
// Qt gives a window the screen that holds its centre. A window moved across the
// edge between two screens can have its centre on the smaller-scaled screen at
// the other screen's size, and on the other screen at this one's: resized in
// place it would go back to the first screen, be resized again, and so on for
// ever. So the screen is decided once, where the move put the centre, and the
// window takes that screen's size about a centre that stays on it: where its
// top-left corner would carry the centre across the edge, it moves as far as
// keeps the centre on its screen (at most half the difference of its widths).
// Should the window manager keep the window in place all the same, the screen
// change that the resize caused is not answered with another resize.
//
// Qt also asks for a resize step of one pixel at the scale (two device pixels
// at 1.5 or 1.75), which a window manager counts from the base size: with the
// base size at the window's one size, that size is a whole number of steps
// away however odd it is.
#include "one_size_on_every_screen.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QScreen>
#include <QSet>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Qt places a top-level window in the pixels of the screen it is on: a point of
// the desktop's device pixels is the screen's top-left corner (the same in both)
// plus its distance from there divided by the screen's ratio, also where the
// point lies beyond that screen.
QPoint toDevice(const QPoint& logical, const QScreen& screen) {
    const QPoint origin = screen.geometry().topLeft();
    const double ratio = screen.devicePixelRatio();
    return origin + QPoint(int(std::lround((logical.x() - origin.x()) * ratio)),
                           int(std::lround((logical.y() - origin.y()) * ratio)));
}

QSize toDevice(const QSize& size, double ratio) {
    return QSize(int(std::lround(size.width() * ratio)), int(std::lround(size.height() * ratio)));
}

bool nearlyEqual(const QSize& a, const QSize& b) {
    return std::abs(a.width() - b.width()) <= 1 && std::abs(a.height() - b.height()) <= 1;
}

// The top-left corner of a window of this size whose centre stays on the screen
// (all in the screen's own pixels), as near to the corner it has as that allows.
// A few pixels in from the screen's edges, so that rounding to device pixels
// cannot carry the centre across.
QPoint keepCentreOn(const QRect& screen, const QPoint& topLeft, const QSize& size) {
    constexpr int kMargin = 2;
    const QRect inside = screen.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const QPoint centre = QRect(topLeft, size).center();
    const QPoint kept(std::clamp(centre.x(), inside.left(), inside.right()),
                      std::clamp(centre.y(), inside.top(), inside.bottom()));
    return topLeft + (kept - centre);
}

class OneSizeOnEveryScreen : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type != QEvent::ScreenChangeInternal && type != QEvent::Resize && type != QEvent::Move) ||
            !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        const QSize size = widget->minimumSize();
        if (!widget->isWindow() || size != widget->maximumSize() || size.isEmpty()) return false;
        if (widget->baseSize() != size) widget->setBaseSize(size);
        QWindow* native = widget->windowHandle();
        if (!native || !native->screen()) return false;
        // Sent to each widget of a window that reached another screen, before
        // Qt hands the window its size in the new screen's pixels.
        if (type == QEvent::ScreenChangeInternal) takeSizeOnItsScreen(*native, size);
        if (type == QEvent::Move) forgetRequestOnceMoved(*native);
        return false;
    }

  private:
    // What was last asked of a window: its device size, and the top-left corner it had then.
    struct Request {
        QPoint from;
        QSize size;
    };

    // A window that went somewhere else since it was asked for its size moved:
    // its next screen change is that move's. (A screen change alone moves it
    // only in Qt's pixels.)
    void forgetRequestOnceMoved(const QWindow& window) {
        const auto last = requests_.find(&window);
        if (last != requests_.end() && last->from != toDevice(window.position(), *window.screen()))
            requests_.erase(last);
    }

    void takeSizeOnItsScreen(QWindow& window, const QSize& size) {
        const QScreen* screen = window.screen();
        const QRect now = window.geometry();
        if (now.size() == size) return;
        const QPoint from = toDevice(now.topLeft(), *screen);
        const QSize device = toDevice(now.size(), screen->devicePixelRatio());
        // The window manager kept the window where it stood as it took the size
        // asked for, and the centre went across with the resize: it stays so.
        const auto last = requests_.constFind(&window);
        if (last != requests_.constEnd() && last->from == from && nearlyEqual(last->size, device)) return;
        if (!watching_.contains(&window)) {
            watching_.insert(&window);
            connect(&window, &QObject::destroyed, this, [this, &window] {
                requests_.remove(&window);
                watching_.remove(&window);
            });
        }
        requests_.insert(&window, Request{from, toDevice(size, screen->devicePixelRatio())});
        window.setGeometry(QRect(keepCentreOn(screen->geometry(), now.topLeft(), size), size));
    }

    QHash<const QWindow*, Request> requests_;
    QSet<const QWindow*> watching_;  // the windows whose end forgets their request
};

}  // namespace

void keepOneSizeOnEveryScreen() {
    static OneSizeOnEveryScreen* keeper = nullptr;
    if (keeper || !qApp) return;
    keeper = new OneSizeOnEveryScreen(qApp);
    qApp->installEventFilter(keeper);
}

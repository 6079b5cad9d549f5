// When the window manager or the user moves a window onto a screen of another
// scale, X11 keeps its size in device pixels and its size hints as they were:
// Qt then lays the content out at the new scale in the old number of pixels,
// cutting it off or leaving a margin. Asking for the window's one size again as
// it reaches the new screen sets both its native size and its size hints at
// that screen's scale. Where the platform scales the window itself (Windows,
// Wayland) the request changes nothing.
//
// Qt also asks for a resize step of one pixel at the scale (two device pixels
// at 1.5 or 1.75), which a window manager counts from the base size: with the
// base size at the window's one size, that size is a whole number of steps
// away however odd it is.
#include "one_size_on_every_screen.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

class OneSizeOnEveryScreen : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type != QEvent::ScreenChangeInternal && type != QEvent::Resize) || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        const QSize size = widget->minimumSize();
        if (!widget->isWindow() || size != widget->maximumSize() || size.isEmpty()) return false;
        if (widget->baseSize() != size) widget->setBaseSize(size);
        // Sent to each widget of a window that reached another screen, before
        // Qt hands the window its size in the new screen's pixels.
        if (type == QEvent::ScreenChangeInternal)
            if (QWindow* native = widget->windowHandle()) native->resize(size);
        return false;
    }
};

}  // namespace

void keepOneSizeOnEveryScreen() {
    static OneSizeOnEveryScreen* keeper = nullptr;
    if (keeper || !qApp) return;
    keeper = new OneSizeOnEveryScreen(qApp);
    qApp->installEventFilter(keeper);
}

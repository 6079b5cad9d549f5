// When the window manager or the user moves a window onto a screen of another
// scale, X11 keeps its size in device pixels and its size hints as they were:
// Qt then lays the content out at the new scale in the old number of pixels,
// cutting it off or leaving a margin. Asking for the window's one size again as
// it reaches the new screen sets both its native size and its size hints at
// that screen's scale. Where the platform scales the window itself (Windows,
// Wayland) the request changes nothing.
#include "ui/main/one_size_on_every_screen.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

class OneSizeOnEveryScreen : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Sent to each widget of a window that reached another screen, before
        // Qt hands the window its size in the new screen's pixels.
        if (event->type() != QEvent::ScreenChangeInternal || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        QWindow* native = widget->isWindow() ? widget->windowHandle() : nullptr;
        const QSize size = widget->minimumSize();
        if (native && size == widget->maximumSize() && !size.isEmpty()) native->resize(size);
        return false;
    }
};

}  // namespace

void KeepOneSizeOnEveryScreen() {
    static OneSizeOnEveryScreen* keeper = nullptr;
    if (keeper || !qApp) return;
    keeper = new OneSizeOnEveryScreen(qApp);
    qApp->installEventFilter(keeper);
}

// Waiting for the main window to be exposed.
#include "bench/shown_window.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWindow>

#include "snake_frm.h"

bool ShowAndWaitForPaint(SnakeFrm& window) {
    window.show();
    const QDeadlineTimer deadline(5000);
    while (!(window.windowHandle() && window.windowHandle()->isExposed())) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // The start picture covers the play field, so the first paint is the window's
    // own: let the event loop run until nothing is pending.
    const QDeadlineTimer settle(100);
    while (!settle.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return true;
}

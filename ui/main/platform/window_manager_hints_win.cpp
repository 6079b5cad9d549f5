// Window manager hints on Windows: Qt's window flags say everything, so there
// are no hints to add, and activating a window is Qt's.
#include <QWidget>

#include "window_manager_hints.h"

void writeWindowKindHints(QWidget&, WindowKind) {}

// Windows tells Qt of every activation.
void noticeSecondaryWindowGone(QWidget&) {}
void noticeFocusKept() {}

void takeFocusBack(QWidget& window) {
    window.raise();
    window.activateWindow();
}

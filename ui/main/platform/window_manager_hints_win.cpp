// Window manager hints on Windows: Qt's window flags say everything, so there
// are no hints to add, and activating a window is Qt's.
#include <QWidget>

#include "ui/main/platform/window_manager_hints.h"

void WriteWindowKindHints(QWidget&, WindowKind) {}

// Windows tells Qt of every activation.
void NoticeSecondaryWindowGone(QWidget&) {}
void NoticeFocusKept() {}

void TakeFocusBack(QWidget& window) {
    window.raise();
    window.activateWindow();
}

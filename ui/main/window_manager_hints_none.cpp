// Where Qt's window flags say everything (Windows): no hints to add, and
// activating a window is Qt's.
#include <QWidget>

#include "ui/main/window_manager_hints.h"

void SetWindowKind(QWidget&, WindowKind) {}

void TakeFocusBack(QWidget& window) {
    window.raise();
    window.activateWindow();
}

// Window kinds where Qt's window flags say everything (Windows): nothing to add.
#include "ui/main/window_kind.h"

void SetWindowKind(QWidget&, WindowKind) {}

// On Windows a box over a secondary window stays owned by that window, as Qt
// makes it: Windows keeps an owned window above its owner.
#include "over_main_window.h"

void standOverMainWindow(QWidget&, QWidget&) {}

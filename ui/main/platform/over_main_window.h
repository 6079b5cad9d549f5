// Which window a secondary window of a secondary window (a message box over a
// settings window or the About box) names to the window manager as the one it
// belongs to: on X11 the main window, like every other secondary window of the
// game; Windows keeps the window Qt gives it, the one it speaks for.
#pragma once

class QWidget;

// Makes window, a top-level window about to show over owner's window, name the
// main window (the top of owner's chain of windows) as the window it belongs
// to; Qt keeps owner as its parent, so it still closes and blocks with owner.
void standOverMainWindow(QWidget& window, QWidget& owner);

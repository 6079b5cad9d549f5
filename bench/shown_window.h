// Shows the main window and waits until it is on screen and painted, so that
// the benchmarks' repaints really reach the screen.
#pragma once

class SnakeFrm;

// False if the window was not painted within a few seconds.
bool ShowAndWaitForPaint(SnakeFrm& window);

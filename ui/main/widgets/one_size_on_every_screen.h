// Every window of the game has one size, designed in pixels at 96 dpi. On a
// desktop whose screens have different scales, the window takes that size at
// the scale of the screen it is on, each time it moves to another one.
#pragma once

// Watches every top-level window of fixed size (minimum = maximum, message
// boxes included) from now on. Called by each window as it is built; the
// first call does the work.
void keepOneSizeOnEveryScreen();

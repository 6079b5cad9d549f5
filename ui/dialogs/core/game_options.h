// The plain logic of the game options dialog: the control ranges, how each
// engine setting maps to its control and back.
#pragma once

#include <cstdint>

#include "snake_engine.h"

// Slider1 (lives), Slider2 (speed) and Slider3 (initial level).
constexpr int SliderMinimum = 1;
constexpr int SliderMaximum = 10;

// UpDown1 (points for a bonus life).
constexpr int SpinnerMinimum = 1000;
constexpr int SpinnerMaximum = 500000;
constexpr int SpinnerStep = 1000;

// The values of the four controls.
struct GameOptionValues {
    int Slider1 = SliderMinimum;   // StartLives
    int UpDown1 = SpinnerMinimum;  // BonusLifePoints
    int Slider2 = SliderMinimum;   // speed position, 1 slow to 10 fast
    int Slider3 = SliderMinimum;   // InitialLevel
};

// Speed position for a tick interval: the inverse of speedInterval (1 ms gives
// 10, 91 ms gives 1), kept inside the slider's range for any interval.
int speedPosition(int tickInterval);

// Tick interval in milliseconds for a speed position: 10 gives 1, 1 gives 91.
std::int16_t speedInterval(int position);

// The controls' values on opening, each kept inside its control's range so an
// odd engine value never puts a control out of range.
GameOptionValues presetGameOptions(const SnakeEngine& engine);

// OK: StartLives, InitialLevel, TickInterval, BonusLifePoints, in this order.
void storeGameOptions(const GameOptionValues& values, SnakeEngine& engine);

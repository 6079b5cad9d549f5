// Mappings between the engine settings and the game options controls.
#include "game_options.h"

#include <algorithm>
#include <cmath>

namespace {

int toSlider(int value) {
    return std::clamp(value, SliderMinimum, SliderMaximum);
}

}  // namespace

int speedPosition(int tickInterval) {
    // Real division rounded down, so intervals between the ten steps fall to the slower position.
    const double position = std::floor((100.0 - tickInterval) / 10.0) + 1.0;
    return static_cast<int>(std::clamp(position, double{SliderMinimum}, double{SliderMaximum}));
}

std::int16_t speedInterval(int position) {
    return static_cast<std::int16_t>((SliderMaximum - toSlider(position)) * 10 + 1);
}

GameOptionValues presetGameOptions(const SnakeEngine& engine) {
    GameOptionValues values;
    values.Slider1 = toSlider(engine.StartLives);
    values.UpDown1 = std::clamp<int>(engine.BonusLifePoints, SpinnerMinimum, SpinnerMaximum);
    values.Slider2 = speedPosition(engine.TickInterval);
    values.Slider3 = toSlider(engine.InitialLevel);
    return values;
}

void storeGameOptions(const GameOptionValues& values, SnakeEngine& engine) {
    // The controls keep their values in range; clamping again keeps every
    // setting valid whatever the caller passes.
    engine.StartLives = static_cast<std::int16_t>(toSlider(values.Slider1));
    engine.InitialLevel = static_cast<std::int16_t>(toSlider(values.Slider3));
    engine.TickInterval = speedInterval(values.Slider2);
    engine.BonusLifePoints = std::clamp(values.UpDown1, SpinnerMinimum, SpinnerMaximum);
}

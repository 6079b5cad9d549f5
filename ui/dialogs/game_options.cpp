// Mappings between the engine settings and the game options controls.
#include "ui/dialogs/game_options.h"

#include <algorithm>
#include <cmath>

namespace {

int ToSlider(int value) {
    return std::clamp(value, SliderMinimum, SliderMaximum);
}

}  // namespace

int SpeedPosition(int tickInterval) {
    // Real division rounded down, so intervals between the ten steps fall to the slower position.
    const double position = std::floor((100.0 - tickInterval) / 10.0) + 1.0;
    return static_cast<int>(std::clamp(position, double{SliderMinimum}, double{SliderMaximum}));
}

std::int16_t SpeedInterval(int position) {
    return static_cast<std::int16_t>((SliderMaximum - ToSlider(position)) * 10 + 1);
}

GameOptionValues PresetGameOptions(const SnakeEngine& engine) {
    GameOptionValues values;
    values.Slider1 = ToSlider(engine.StartLives);
    values.UpDown1 = std::clamp<int>(engine.BonusLifePoints, SpinnerMinimum, SpinnerMaximum);
    values.Slider2 = SpeedPosition(engine.TickInterval);
    values.Slider3 = ToSlider(engine.InitialLevel);
    return values;
}

void StoreGameOptions(const GameOptionValues& values, SnakeEngine& engine) {
    // The controls keep their values in range; clamping again keeps every
    // setting valid whatever the caller passes.
    engine.StartLives = static_cast<std::int16_t>(ToSlider(values.Slider1));
    engine.InitialLevel = static_cast<std::int16_t>(ToSlider(values.Slider3));
    engine.TickInterval = SpeedInterval(values.Slider2);
    engine.BonusLifePoints = std::clamp(values.UpDown1, SpinnerMinimum, SpinnerMaximum);
}

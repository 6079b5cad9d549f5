// The eight steering keys of the main window, as Windows virtual-key codes.
// Public: the key configuration dialog shows and replaces them.
#pragma once

#include <cstdint>

struct SteeringKeys {
    std::int16_t Key1_Up = 0;
    std::int16_t Key1_Down = 0;
    std::int16_t Key1_Left = 0;
    std::int16_t Key1_Right = 0;
    std::int16_t Key2_Up = 0;
    std::int16_t Key2_Down = 0;
    std::int16_t Key2_Left = 0;
    std::int16_t Key2_Right = 0;
};

// The keys the main window starts with: the arrows for player 1; W, X, A and D for player 2.
constexpr SteeringKeys kDefaultSteeringKeys{38, 40, 37, 39, 87, 88, 65, 68};

// The eight steering keys of the main window, as Windows virtual-key codes, and
// the one table of the eight steering functions they belong to.
// Public: the key configuration dialog shows and replaces them.
#pragma once

#include <array>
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

// A steering function: its key variable, the player it steers and the direction it chooses.
struct SteeringFunction {
    std::int16_t SteeringKeys::*key;
    int player;
    int dx, dy;
};

// The eight functions in their one order: player 1 up, down, left, right, then
// player 2 the same. A key press is compared with the keys in this order (the
// first match decides), and the key dialog's lists follow it.
inline constexpr std::array<SteeringFunction, 8> kSteeringFunctions{{
    {&SteeringKeys::Key1_Up, 1, 0, -1},
    {&SteeringKeys::Key1_Down, 1, 0, 1},
    {&SteeringKeys::Key1_Left, 1, -1, 0},
    {&SteeringKeys::Key1_Right, 1, 1, 0},
    {&SteeringKeys::Key2_Up, 2, 0, -1},
    {&SteeringKeys::Key2_Down, 2, 0, 1},
    {&SteeringKeys::Key2_Left, 2, -1, 0},
    {&SteeringKeys::Key2_Right, 2, 1, 0},
}};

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

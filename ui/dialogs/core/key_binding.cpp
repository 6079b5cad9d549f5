// Preselection, conflict test and write-back of the steering keys.
//
// A list can be left without a selection only when a key variable holds a code
// that is in no table entry (the keys are otherwise written only from the table).
// Such a list keeps that function's old key on OK and takes no part in the
// conflict test: the user loses nothing they did not touch, and no code from
// outside the table is ever written. Any position outside 0 to 94 is treated the
// same way, so a stray value can never index past the table.
#include "key_binding.h"

KeyPositions preselect(const KeyTable& table, const SteeringKeys& keys) {
    KeyPositions positions;
    positions.fill(NoSelection);
    for (int n = 0; n < KeyCount; ++n) {
        for (int f = 0; f < FunctionCount; ++f) {
            if (keys.*kSteeringFunctions[f].key == table.KeyCodes[n]) positions[f] = n;
        }
    }
    return positions;
}

bool hasConflict(const KeyPositions& KeyChoice) {
    for (int i = 1; i < FunctionCount; ++i) {
        if (!isKeyPosition(KeyChoice[i])) continue;
        for (int j = 0; j < i; ++j) {
            if (KeyChoice[i] == KeyChoice[j]) return true;
        }
    }
    return false;
}

bool applyKeyChoice(const KeyTable& table, const KeyPositions& KeyChoice, SteeringKeys& keys) {
    if (hasConflict(KeyChoice)) return false;
    for (int f = 0; f < FunctionCount; ++f) {
        if (isKeyPosition(KeyChoice[f])) keys.*kSteeringFunctions[f].key = table.KeyCodes[KeyChoice[f]];
    }
    return true;
}

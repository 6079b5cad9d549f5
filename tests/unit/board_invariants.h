// What must hold after every event of a game: the board is exactly the walls,
// the snakes' bodies and the food; lengths stay within the body store; every
// body cell is on the board; the window's controls form one of the five states;
// the status bar panels have their formats. Empty when all holds, otherwise
// what failed.
#pragma once

#include <string>

#include "fake_window.h"
#include "game.h"

std::string CheckInvariants(const Game& game, const FakeWindow& window);

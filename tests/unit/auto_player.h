// An automatic player for long scripted games: each snake heads for the food
// along a shortest free path, away from walls and snakes, and turns with its
// player's steering keys like a person at the keyboard would.
#pragma once

#include "game.h"

// Presses at most one steering key for each player in the game.
void SteerTowardsFood(Game& game);

// Reads the state of a game off the fake window's controls, the way a player
// reads it off the screen. Invalid means the controls form none of the five states.
#pragma once

#include <string>

#include "fake_window.h"

enum class GameState { Start, LevelMessage, Running, Paused, GameOver, Invalid };

GameState StateOf(const FakeWindow& window);
std::string NameOf(GameState state);

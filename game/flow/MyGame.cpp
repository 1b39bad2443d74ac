/*
 * Holds the program-wide run state and gives its names.
 */
#include "game/flow/MyGame.h"

MyGame::GameState MyGame::gameState = MyGame::GameState::None;

const char* MyGame::Name(GameState s) {
  switch (s) {
    case GameState::None: return "None";
    case GameState::Start: return "Start";
    case GameState::Playing: return "Playing";
    case GameState::Pause: return "Pause";
    case GameState::GameOver: return "GameOver";
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return "None";
}

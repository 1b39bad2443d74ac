#pragma once
#include <cstdint>

// The run state, tested by every gameplay component before it acts.
class MyGame {
 public:
  enum class GameState : int32_t { None = 0, Start = 1, Playing = 2, Pause = 3, GameOver = 4 };
  static GameState gameState;  // None at program start
  static const char* Name(GameState s);
};

#pragma once
#include <string>

#include "engine/Engine.h"

// The more-games popup of the main menu: each game button opens that game's store page.
class MoreGames : public eng::Component {
 public:
  static constexpr const char* kOnMoreGamesCross = "OnMoreGamesCross";  // operation, spelt as its controls call it
  MoreGames();
  // Opens the more-games link prefix (a setting) followed by `id`.
  void GameClicked(const std::string& id);
  void OnMoreGamesCross();
};

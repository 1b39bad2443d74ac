#pragma once
#include <cstdint>
#include <vector>

#include "engine/Engine.h"

namespace eng {
class Text;
}

// Marks a control whose price the player cannot pay: its face dims, its labels turn light and
// its price a warm red, so it reads as out of reach before the tap (which still explains why).
// It sits on the control, added at the first Mark; every screen that shows a price marks it
// whenever the price or the balance changes.
class PriceTag : public eng::Component {
 public:
  static constexpr float kDim = 0.65f;                                  // share of night blue in a dimmed face
  static constexpr eng::Color kShortPrice = eng::Color::Rgb(0xFFC2C2);  // a price out of reach
  static constexpr eng::Color kDimmedLabel = eng::Color::Rgb(0xEEF2FA); // the control's other labels then

  // The control `price` sits on (its nearest object above it with a button), dimmed when
  // `balance` is below `cost` and as built otherwise.
  static void Mark(eng::Text& price, int64_t cost, int64_t balance);
  static void Mark(const eng::Ref<eng::Text>& price, int64_t cost, int64_t balance);

  bool affordable() const { return affordable_; }

 private:
  struct Label {
    eng::Ref<eng::Text> text;
    eng::Color color;  // as built
  };
  void Remember();
  void Set(const eng::Text& price, bool affordable);

  bool remembered_ = false;
  bool affordable_ = true;
  eng::Color face_;            // the control's face as built
  std::vector<Label> labels_;  // every label on the control
};

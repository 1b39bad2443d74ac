#pragma once
#include <string_view>

#include "engine/Engine.h"

namespace eng {
class Text;
}

// Widgets the screens that spend coins share.
namespace store_ui {

inline constexpr eng::Color kCoinGold = eng::Color::Rgb(0xFFD23F);
inline constexpr eng::Color kVantrel = eng::Color::Rgb(0xB388FF);
inline constexpr eng::Color kVantrelText = eng::Color::Rgb(0xC4A3FF);  // the same, light enough to read on a card
inline constexpr eng::Color kAlert = eng::Color::Rgb(0xD62839);         // white text reads on it

// A dark pill (placed by the caller) with a picture at its left and a number; returns the number.
eng::Text& Pill(eng::World& w, eng::SceneObject& pill, eng::Name picture, eng::Color numberColor);
// The "not enough coins" notice (a CoinNotice), w x h at the parent's centre offset by (x, y);
// starts hidden.
eng::SceneObject& CoinNoticeBox(eng::World& w, eng::ObjectId parent, float x, float y, float width, float height);

}  // namespace store_ui

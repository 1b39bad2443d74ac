#pragma once
#include <string_view>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// The one flat style every screen is built with: palette, sizes, and small builders of UI objects.
namespace ui {

namespace palette {
inline constexpr eng::Color kNight = eng::Color::Rgb(0x14213D);    // backgrounds
inline constexpr eng::Color kPanel = eng::Color::Rgb(0x1F3A68);    // cards and popups
inline constexpr eng::Color kShade = eng::Color::Rgb(0x000000, 0.6f);  // dims what is below a popup
inline constexpr eng::Color kAccent = eng::Color::Rgb(0xFF9F1C);   // primary buttons, the bar
inline constexpr eng::Color kGo = eng::Color::Rgb(0x2EC4B6);       // confirmations
inline constexpr eng::Color kMuted = eng::Color::Rgb(0x5C6B89);    // disabled controls
inline constexpr eng::Color kText = eng::Color::Rgb(0xFFFFFF);
inline constexpr eng::Color kSoftText = eng::Color::Rgb(0xC9D6F0);
inline constexpr eng::Color kLink = eng::Color::Rgb(0x8EC5FF);
}  // namespace palette

// An empty UI object: a rect filling its parent unless placed otherwise.
eng::SceneObject& Node(eng::World& w, std::string_view name, eng::ObjectId parent);
// A filled rect.
eng::SceneObject& Panel(eng::World& w, std::string_view name, eng::ObjectId parent, eng::Color color,
                        eng::Name picture = {});
// A text filling its parent's rect.
eng::Text& Label(eng::World& w, std::string_view name, eng::ObjectId parent, std::string_view text,
                 float fontSize, eng::Color color = palette::kText, bool bold = false);
// A button named `name` with a centred label, bound to `op` of `target`.
eng::Button& MakeButton(eng::World& w, std::string_view name, eng::ObjectId parent, std::string_view label,
                        const eng::Component* target, eng::Name op, eng::Color color = palette::kAccent);

// Anchor points of a parent's rect.
namespace anchor {
inline constexpr eng::Vec2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0}, kTopLeft{0, 1}, kTopRight{1, 1},
    kBottomLeft{0, 0}, kBottomRight{1, 0};
}  // namespace anchor

// A fixed w x h box centred at (x, y) reference px from `at` of the parent.
eng::SceneObject& Place(eng::SceneObject& o, float x, float y, float w, float h, eng::Vec2 at = anchor::kCentre);
// A button with a picture over a caption (the menu's tiles), bound to `op` of `target`.
eng::Button& IconButton(eng::World& w, std::string_view name, eng::ObjectId parent, eng::Name picture,
                        std::string_view caption, const eng::Component* target, eng::Name op,
                        eng::Color color = palette::kPanel);
// A popup: a full-screen shade named `name` (it takes the presses meant for what is below) holding
// a w x h card; returns the card. The shade is what is shown and hidden.
eng::SceneObject& PopupCard(eng::World& w, std::string_view name, eng::ObjectId parent, float width, float height);

}  // namespace ui

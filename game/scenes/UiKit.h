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

// Luminance-based contrast ratio of two opaque colours (1 to 21).
float Contrast(eng::Color a, eng::Color b);
// White or night text, whichever reads better on `background`.
eng::Color ReadableOn(eng::Color background);

// Minimum sizes, reference px: at the smallest phone (360 CSS px wide, half the reference) these
// are 16 CSS px of text and 44 CSS px for a control's shorter side.
inline constexpr float kMinTextSize = 32;
inline constexpr float kMinControlSize = 88;
// Heights of the ad banners (device-independent px): the big 300 x 250 one and the small ones.
inline constexpr float kBigBannerDp = 250;
inline constexpr float kSmallBannerDp = 60;

// How a text looks: size (reference px), colour, weight, and an outline where what is behind it
// varies (the 3D world or the sky), so it reads on anything.
struct TextStyle {
  float size = kMinTextSize + 2;
  eng::Color color = palette::kText;
  bool bold = false;
  eng::Color outline{0, 0, 0, 0};
  float outlineWidth = 0;  // reference px
};

namespace style {
inline constexpr eng::Color kOutline = eng::Color::Rgb(0x0B1324);
inline constexpr TextStyle kTitle{88, palette::kAccent, true, kOutline, 7};
inline constexpr TextStyle kHeading{56, palette::kText, true};
inline constexpr TextStyle kBody{36, palette::kText, false};
inline constexpr TextStyle kCaption{34, palette::kSoftText, false};
inline constexpr TextStyle kButton{40, palette::kText, true};
// Over the run or the menu's world: outlined.
inline constexpr TextStyle kHudNumber{60, palette::kText, true, kOutline, 5};
inline constexpr TextStyle kOverWorld{40, palette::kText, true, kOutline, 5};
inline constexpr TextStyle kToast{40, palette::kText, true};
}  // namespace style

// An empty UI object: a rect filling its parent unless placed otherwise.
eng::SceneObject& Node(eng::World& w, std::string_view name, eng::ObjectId parent);
// A rect filling `parent` less the banners' heights at its top and bottom; children taller than
// `contentHeight` (reference px, 0: any) are shrunk to fit. Cards go inside.
eng::SceneObject& SafeArea(eng::World& w, std::string_view name, eng::ObjectId parent, float topDp, float bottomDp,
                           float contentHeight = 0);
// A filled rect.
eng::SceneObject& Panel(eng::World& w, std::string_view name, eng::ObjectId parent, eng::Color color,
                        eng::Name picture = {});
// A text filling its parent's rect.
eng::Text& Label(eng::World& w, std::string_view name, eng::ObjectId parent, std::string_view text,
                 float fontSize, eng::Color color = palette::kText, bool bold = false);
// A text in a style, filling its parent's rect.
eng::Text& Styled(eng::World& w, std::string_view name, eng::ObjectId parent, std::string_view text,
                  const TextStyle& style);
void ApplyStyle(eng::Text& text, const TextStyle& style);
// A button named `name` with a centred label, bound to `op` of `target`; the label takes white or
// night, whichever reads on the button's colour.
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
// A page over the menu: a `width` x `height` content rect under `root`, clear of the menu's small
// banners (shrunk to fit a short screen), headed in its top `header` px by `title` and a back
// button named and bound to `backOp` of `screen`. Returns the content.
eng::SceneObject& PageWithBack(eng::World& w, eng::ObjectId root, float width, float height, float header,
                               const eng::Component& screen, const char* backOp, std::string_view title);
// A page's tab coloured as the one shown (the accent) or not, its label readable on it.
void MarkTab(eng::Image& tab, bool shown);

}  // namespace ui

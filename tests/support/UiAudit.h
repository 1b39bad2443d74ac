#pragma once
// Reads a world's UI as a player sees it at one screen size: every drawn text with the size it is
// drawn at, its bounds and what lies behind it; every control a finger can press; the ad banners.
// Checks for the rules every screen keeps: readable contrast, text and controls big enough, no
// overlapping texts, no banner over a text (also one seen through a screen's shade), a control or a card.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiSystem.h"

namespace eng {
class World;
}
namespace platform::render {
class UiAtlas;
}

namespace testsupport {

struct AuditText {
  std::string path;       // object names from the canvas down
  std::string text;
  eng::ScreenRect bounds; // drawn lines, px
  float sizePx = 0;       // after any shrink to fit
  float contrast = 0;     // worst case against what can be behind it
  int layer = 0;          // texts under a full-screen panel or shade are a layer below
  std::string coveredBy;  // an opaque plate drawn later over part of it, if any
};

struct AuditCard {
  std::string path;       // object names from the canvas down
  eng::ScreenRect rect;   // px
};

struct AuditReport {
  int width = 0, height = 0;
  std::vector<AuditText> texts;
  std::vector<AuditText> below;  // texts seen through the top layer's shade: no banner may cover them either
  std::vector<AuditCard> cards;  // the opaque panels of the top layer, smaller than the screen
  std::vector<eng::ButtonInfo> controls;
  std::vector<eng::ScreenRect> banners;
  // One line per broken rule; empty when the screen passes.
  std::vector<std::string> Problems(float minTextPx, float minControlPx, float minContrast) const;
};

// Lays the world's UI out at `width` x `height` (the game's viewport) and reads it.
AuditReport AuditUi(eng::World& world, const platform::render::UiAtlas& atlas, int width, int height);

// WCAG contrast of two opaque colours.
float ContrastRatio(eng::Color a, eng::Color b);

}  // namespace testsupport

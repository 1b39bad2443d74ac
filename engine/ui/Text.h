#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Alignment.h"

namespace eng {

// A line (or lines, split at '\n') of text drawn inside its object's rect.
class Text : public Component {
 public:
  Text() = default;
  explicit Text(std::string_view text, float size = 36) : fontSize(size), text_(text) {}

  float fontSize = 36;   // reference px (the line height before canvas scaling), default 36
  Color color;           // default opaque white
  Alignment alignment;   // inside the rect, default centred both ways
  bool bold = false;     // default regular
  Color outlineColor{0, 0, 0, 0};  // drawn around each glyph, default none (alpha 0)
  float outlineWidth = 0;          // reference px beyond the glyph's edge, default 0

  const std::string& text() const { return text_; }
  // Keeps the string's storage: a counter updated every frame allocates nothing once it has room.
  void SetText(std::string_view text);
  // The number in decimal, without a temporary string.
  void SetNumber(int64_t value);

 private:
  std::string text_;
};

}  // namespace eng

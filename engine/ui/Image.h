#pragma once
#include "engine/core/Math.h"
#include "engine/core/Name.h"
#include "engine/scene/Component.h"

namespace eng {

// How much of a picture shows when it is only partly filled (bars, cooldown rings).
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where the filled part starts: Left/Right for horizontal, Bottom/Top for vertical; for radial,
// the side of the rect the sweep starts from.
enum class FillOrigin { Left, Right, Bottom, Top };

// A picture filling its object's rect. Pictures are drawn by name ("coin", "magnet", "lock", or a
// plain panel for an empty name), tinted by `color`.
class Image : public Component {
 public:
  Image() = default;
  explicit Image(Name pictureName, Color tint = {}) : picture(pictureName), color(tint) {}

  Name picture;                                  // what to draw; empty draws a plain rect
  Color color;                                   // tint, default opaque white
  FillMethod fillMethod = FillMethod::Horizontal;  // default horizontal
  FillOrigin fillOrigin = FillOrigin::Left;        // default from the left
  bool fillClockwise = true;                     // radial sweep direction, default clockwise
  bool preserveAspect = false;                   // fit the picture inside the rect, default stretch
  bool raycastTarget = true;                     // takes presses (blocks what is below), default true

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);

 private:
  float fillAmount_ = 1;  // 0..1, default 1 (whole)
};

}  // namespace eng

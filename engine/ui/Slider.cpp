#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/scene/World.h"

namespace eng {

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }

Image* Slider::fillImage() const {
  // Resolved in this slider's own world, not the current one.
  return static_cast<Image*>(world().GetComponent(fill_.id()));
}

void Slider::SetValue(float v) { Apply(v); }

void Slider::SetNormalizedValue(float t) { Apply(min_ + (max_ - min_) * (t >= 0 ? Clamp01(t) : 0)); }

void Slider::SetRange(float min, float max) {
  ENG_CHECK_RETURN(min <= max, , "slider range with min above max");
  min_ = min;
  max_ = max;
  Apply(value_);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Apply(value_);
}

void Slider::SetFillImage(Image* image) {
  fill_ = image;
  Apply(value_);
}

void Slider::Enabled() { Apply(value_); }

void Slider::Apply(float v) {
  if (!(v >= min_)) v = min_;  // NaN too
  if (v > max_) v = max_;
  if (wholeNumbers_) {
    float r = std::round(v);
    if (r < min_) r = std::ceil(min_);
    if (r > max_) r = std::floor(max_);
    if (r >= min_ && r <= max_) v = r;  // a range holding no whole number keeps the plain value
  }
  value_ = v;
  if (Image* img = fillImage()) img->SetFillAmount(normalizedValue());
}

}  // namespace eng

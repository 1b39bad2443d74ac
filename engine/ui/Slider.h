#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace eng {

// A value in a range shown as a bar: the fill image's fillAmount follows the normalised value.
// The value is clamped (and rounded, for whole numbers) on every change, including range changes.
class Slider : public Component {
 public:
  bool interactable = true;  // drawn greyed when false, default true

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  float value() const { return value_; }
  // 0 at minValue, 1 at maxValue (0 for an empty range).
  float normalizedValue() const;
  bool wholeNumbers() const { return wholeNumbers_; }
  Image* fillImage() const;

  void SetValue(float v);
  void SetNormalizedValue(float t);
  // min must not exceed max.
  void SetRange(float min, float max);
  void SetWholeNumbers(bool whole);
  // The image whose fillAmount shows the value; set to it at once.
  void SetFillImage(Image* image);

  void Enabled() override;

 private:
  void Apply(float v);
  float min_ = 0;            // default 0
  float max_ = 1;            // default 1 (the loading bar uses 0..100)
  float value_ = 0;          // in [min_, max_], default 0
  bool wholeNumbers_ = false;  // rounds the value, default false
  Ref<Image> fill_;          // default none
};

}  // namespace eng

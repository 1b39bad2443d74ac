/*
 * Keeps an image's fill amount within 0..1.
 */
#include "engine/ui/Image.h"

namespace eng {

// NaN fails the comparison, so it becomes 0 like a negative amount.
void Image::SetFillAmount(float amount) { fillAmount_ = amount >= 0 ? Clamp01(amount) : 0; }

}  // namespace eng

#pragma once
#include <cstdint>

namespace eng {

// Object layers 0..31 as bits of a mask (cameras' culling masks, ray cast filters).
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

constexpr bool LayerInMask(int layer, uint32_t mask) {
  if (layer < 0 || layer > 31) return mask == kAllLayers;
  return ((mask >> layer) & 1u) != 0;
}

}  // namespace eng

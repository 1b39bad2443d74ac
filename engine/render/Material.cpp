/*
 * Each setter raises the version, even when the new value equals the old one.
 */
#include "engine/render/Material.h"

namespace eng {

void Material::SetColor(Color c) {
  color_ = c;
  ++version_;
}

void Material::SetTexture(Name picture) {
  texture_ = picture;
  ++version_;
}

void Material::SetVector(Name param, Vec4 value) {
  ++version_;
  // Searching before appending keeps one entry per name.
  for (Param& p : params_)
    if (p.name == param) {
      p.value = value;
      return;
    }
  params_.push_back({param, value});
}

Vec4 Material::GetVector(Name param) const {
  for (const Param& p : params_)
    if (p.name == param) return p.value;
  return {};
}

// Tells a stored zero vector from an absent one, which GetVector returns alike.
bool Material::HasVector(Name param) const {
  for (const Param& p : params_)
    if (p.name == param) return true;
  return false;
}

}  // namespace eng

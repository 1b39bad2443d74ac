#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Name.h"

namespace eng {

// A shared surface description: every renderer holding the same material sees its changes (a
// curved-world offset set once a frame moves the whole track).
class Material {
 public:
  explicit Material(std::string name = {}) : name_(std::move(name)) { params_.reserve(4); }

  const std::string& name() const { return name_; }
  Color color() const { return color_; }       // default white
  void SetColor(Color c);
  Name texture() const { return texture_; }    // picture name; default none
  void SetTexture(Name picture);

  // Named four-float parameters, e.g. "_QOffset". An unknown name reads as zero.
  void SetVector(Name param, Vec4 value);
  Vec4 GetVector(Name param) const;
  bool HasVector(Name param) const;
  void SetFloat(Name param, float value) { SetVector(param, {value, 0, 0, 0}); }
  float GetFloat(Name param) const { return GetVector(param).x; }

  // Moves on at every change, so a renderer can upload a material again only when it changed.
  uint32_t version() const { return version_; }

 private:
  struct Param {
    Name name;
    Vec4 value;
  };
  std::string name_;
  Color color_;
  Name texture_;
  std::vector<Param> params_;
  uint32_t version_ = 0;
};

}  // namespace eng

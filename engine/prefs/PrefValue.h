/*
 * Holds one saved value as a type tag with a field per type; the tag says which field counts.
 */
#pragma once
#include <cstdint>
#include <string>

namespace eng {

// A typed save-data value.
struct PrefValue {
  enum class Type { Int, Float, String };
  Type type = Type::Int;
  int32_t i = 0;
  float f = 0;
  std::string s;

  // The factories leave the fields of the other types at their defaults.
  static PrefValue Int(int32_t v) { PrefValue p; p.type = Type::Int; p.i = v; return p; }
  static PrefValue Float(float v) { PrefValue p; p.type = Type::Float; p.f = v; return p; }
  static PrefValue String(std::string v) { PrefValue p; p.type = Type::String; p.s = std::move(v); return p; }
  // Tags are compared first, then only the field the tag selects, so Int(1) and Float(1) differ.
  bool operator==(const PrefValue& o) const {
    if (type != o.type) return false;
    switch (type) {
      case Type::Int: return i == o.i;
      case Type::Float: return f == o.f;  // bitwise-equal floats compare equal; NaN never stored
      case Type::String: return s == o.s;
    }
    return false;
  }
  static const char* TypeName(Type t) { return t == Type::Int ? "int" : t == Type::Float ? "float" : "string"; }
};

}  // namespace eng

#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

// An interned string: tags, operation names and clip names are compared as integers in per-frame
// code. Interning happens once, when the name is first made; id 0 is the empty name.
class Name {
 public:
  Name() = default;
  Name(std::string_view text);  // NOLINT: implicit on purpose, names are written as literals
  Name(const char* text) : Name(std::string_view(text)) {}
  Name(const std::string& text) : Name(std::string_view(text)) {}

  const std::string& str() const;
  uint32_t id() const { return id_; }
  bool empty() const { return id_ == 0; }

  friend bool operator==(Name a, Name b) { return a.id_ == b.id_; }
  friend bool operator!=(Name a, Name b) { return a.id_ != b.id_; }
  friend bool operator<(Name a, Name b) { return a.id_ < b.id_; }

 private:
  uint32_t id_ = 0;
};

}  // namespace eng

template <>
struct std::hash<eng::Name> {
  size_t operator()(eng::Name n) const noexcept { return n.id(); }
};

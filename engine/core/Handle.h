#pragma once
#include <cstdint>
#include <functional>

namespace eng {

// Index plus generation. Generation 0 is never live, so a default handle is empty; when a slot is
// freed its generation moves on and every old handle to it reads as empty.
template <class Tag>
struct Handle {
  uint32_t index = 0;
  uint32_t gen = 0;

  bool IsNull() const { return gen == 0; }
  explicit operator bool() const { return gen != 0; }
  friend bool operator==(Handle a, Handle b) { return a.index == b.index && a.gen == b.gen; }
  friend bool operator!=(Handle a, Handle b) { return !(a == b); }
  friend bool operator<(Handle a, Handle b) { return a.index != b.index ? a.index < b.index : a.gen < b.gen; }
};

struct ObjectTag;
struct ComponentTag;
using ObjectId = Handle<ObjectTag>;
using ComponentId = Handle<ComponentTag>;

}  // namespace eng

template <class Tag>
struct std::hash<eng::Handle<Tag>> {
  size_t operator()(eng::Handle<Tag> h) const noexcept {
    return static_cast<size_t>((uint64_t(h.gen) << 32) ^ h.index);
  }
};

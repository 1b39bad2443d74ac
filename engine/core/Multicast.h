#pragma once
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Handle.h"

namespace eng {

bool IsComponentAlive(ComponentId id);  // defined by the world that owns components

// A multicast notification. Each handler names the component that owns it; a handler whose owner
// is gone is never called and is dropped. Handlers added while it is raised wait for the next raise.
template <class... Args>
class Multicast {
 public:
  using Fn = Callback<void(Args...)>;

  // Returns a token for Unsubscribe.
  int Subscribe(ComponentId owner, Fn fn) {
    int token = ++lastToken_;
    handlers_.push_back({token, owner, std::move(fn)});
    return token;
  }
  void Unsubscribe(int token) {
    for (auto& h : handlers_)
      if (h.token == token) h.removed = true;
    Compact();
  }
  void UnsubscribeAll(ComponentId owner) {
    for (auto& h : handlers_)
      if (h.owner == owner) h.removed = true;
    Compact();
  }

  void Raise(Args... args) {
    ++raising_;
    size_t n = handlers_.size();
    for (size_t i = 0; i < n; ++i) {
      if (handlers_[i].removed) continue;
      if (!handlers_[i].owner.IsNull() && !IsComponentAlive(handlers_[i].owner)) {
        handlers_[i].removed = true;
        continue;
      }
      handlers_[i].fn(args...);
    }
    --raising_;
    Compact();
  }

  // Live handlers (owners alive, not removed).
  int Count() const {
    int c = 0;
    for (auto& h : handlers_)
      if (!h.removed && (h.owner.IsNull() || IsComponentAlive(h.owner))) ++c;
    return c;
  }
  bool Empty() const { return Count() == 0; }

 private:
  struct Handler {
    int token;
    ComponentId owner;
    Fn fn;
    bool removed = false;
  };
  void Compact() {
    if (raising_ > 0) return;
    std::erase_if(handlers_, [](const Handler& h) { return h.removed; });
  }
  std::vector<Handler> handlers_;
  int lastToken_ = 0;
  int raising_ = 0;
};

}  // namespace eng

/*
 * Turns a live component into its id once, then looks that id up again at each call, keeping no
 * pointer between calls.
 */
#include "engine/ui/OpBinding.h"

#include <string>

#include "engine/scene/World.h"

namespace eng {

OpBinding::OpBinding(const Component& t, Name o) : target(t.id()), op(o) {}

bool OpBinding::Invoke(World& world, std::string_view from) const {
  Component* c = world.GetComponent(target);
  if (!c) {
    Log::Warning(std::string(from) + ": the target of '" + op.str() + "' is gone; skipped");
    return false;
  }
  return c->CallOp(op);
}

}  // namespace eng

#pragma once
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Name.h"

namespace eng {

class Component;
class World;

// "Call operation `op` of component `target`": what a button click or a finished transition runs.
// Held by id, so a binding to a destroyed component reads as gone instead of dangling.
struct OpBinding {
  ComponentId target;  // the component whose operation runs; empty for none
  Name op;             // the operation's registered name

  OpBinding() = default;
  OpBinding(ComponentId t, Name o) : target(t), op(o) {}
  OpBinding(const Component& t, Name o);

  bool IsSet() const { return !target.IsNull(); }
  // Runs target->CallOp(op). A target that is gone is skipped with a warning naming `from` (who
  // holds the binding); returns whether the operation ran.
  bool Invoke(World& world, std::string_view from) const;
};

}  // namespace eng

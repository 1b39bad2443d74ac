#pragma once
#include <vector>

#include "engine/Engine.h"

// Copies of scene templates kept for reuse, so a run places blocks and pickups without building
// them: a copy is free while its object is switched off. Whoever takes one places it and switches
// it on; whatever is done with it switches it off again.
class TemplatePool {
 public:
  void Reserve(size_t copies) { copies_.reserve(copies); }

  // A free copy of `tpl`, or nullptr. A copy made before the template was registered again is
  // stale and never handed out; a copy something destroyed is forgotten.
  eng::SceneObject* TakeFree(eng::World& w, eng::TemplateId tpl);
  // A new copy of `tpl` under `parent` (the scene's root when null), switched on or off.
  eng::SceneObject* Make(eng::World& w, eng::TemplateId tpl, eng::ObjectId parent, bool active);
  // A free copy, or a new switched-off one when every copy is at work.
  eng::SceneObject* Take(eng::World& w, eng::TemplateId tpl, eng::ObjectId parent);
  // Makes a switched-off copy of `tpl` unless the pool holds a current one already.
  void Prepare(eng::World& w, eng::TemplateId tpl, eng::ObjectId parent);

  size_t size() const { return copies_.size(); }

 private:
  struct Copy {
    eng::TemplateId tpl;
    uint32_t revision;  // of the template when the copy was made
    eng::ObjRef object;
  };
  std::vector<Copy> copies_;
};

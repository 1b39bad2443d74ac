#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Name.h"

namespace eng {

// A trigger overlap that started this physics step, as its receiver sees it.
struct ContactInfo {
  ObjectId self;        // the receiving object (owner of the collider that touched)
  ObjectId other;       // the other collider's object
  ComponentId selfCollider;
  ComponentId otherCollider;
  Name otherTag;        // the other object's tag at the time of the contact
  bool otherIsTrigger = false;  // the other collider is a trigger (false: a solid or a mover)
};

}  // namespace eng

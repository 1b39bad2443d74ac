#pragma once
#include "engine/Engine.h"

// A trigger volume that runs ahead of the runner in its lane: the obstacles entering it are the
// ones a new player is about to meet, so the tutorial prompts for them.
class TutorialLookout : public eng::Component {
 public:
  void Begin() override;
  void Contact(const eng::ContactInfo& info) override;
};

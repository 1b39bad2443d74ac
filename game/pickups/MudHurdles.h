#pragma once
#include "engine/Engine.h"

// A one-shot clearance volume: the first coin it meets is switched off, the first pickup or letter
// is moved 5 units forward; then its kinematic body is taken away and it meets nothing more until
// it is switched on again.
class MudHurdles : public eng::Component {
 public:
  static constexpr double kPickupShift = 5;  // units along +z
  void Enabled() override;
  void Contact(const eng::ContactInfo& info) override;

 private:
  void RemoveBody();
};

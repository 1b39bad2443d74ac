#pragma once
#include "engine/Engine.h"

// On pickups' clearance volumes: switches off coins and obstacles overlapping it and moves
// overlapping pickups and letters 4 units back toward the runner.
class TouchWithHurdle : public eng::Component {
 public:
  static constexpr double kPickupShift = 4;  // units along −z
  void Contact(const eng::ContactInfo& info) override;
};

#pragma once
#include "engine/Engine.h"

// On obstacles: switches off coins, pickups and letters that lie inside it.
class HurdleForCoins : public eng::Component {
 public:
  void Contact(const eng::ContactInfo& info) override;
};

#pragma once
#include <cstdint>

#include "engine/Engine.h"

// On every coin: spins, and once it has entered the runner's collector volume while the magnet is
// on, flies to the runner until it is collected.
class CoinScript : public eng::Component {
 public:
  static constexpr double kSpinDegreesPerSecond = 120;

  float speed = 50;                     // units/s of the magnet pull; default 50
  bool moveCoinTowardsPlayer = false;   // the coin is being pulled
  uint32_t timesSwitchedOff = 0;        // grows at each switch-off, so a pooled coin's holders can
                                        // tell whether it has been reused since they placed it

  void Begin() override;
  void Disabled() override;
  void LateTick() override;
  void Contact(const eng::ContactInfo& info) override;
};

#pragma once
#include <array>

#include "engine/Engine.h"

namespace eng {
class Text;
}

// What a claimed reward looks like: a handful of coins (or charges) burst out of the control that
// paid them and fly to the counter that holds them, which pulses as each one lands. Drawn by its
// own canvas above the screens, in the UI's single batch; it costs nothing while idle.
class RewardFlight : public eng::Component {
 public:
  static RewardFlight* Instance();
  static constexpr int kPieces = 8;

  std::array<eng::ObjRef, kPieces> pieces;  // the flying pictures (image widgets); set with the layout
  eng::Ref<eng::Text> gain;                 // "+amount" under the counter as they land; set with the layout

  // ---- tuning
  float flightSeconds = 0.65f;  // real seconds of one piece's flight, default 0.65
  float staggerSeconds = 0.05f; // between two pieces' starts, default 0.05
  float burstRadius = 260;      // reference px the pieces bulge out from the control, default 260
  float pieceSize = 64;         // reference px across at the start, default 64
  float pulseSeconds = 0.2f;    // the counter's pulse at each landing, default 0.2
  float pulseScale = 0.35f;     // extra size at the pulse's peak, default 0.35
  float gainSeconds = 0.9f;     // real seconds the amount shows from the first landing, default 0.9

  // Flies `picture`s from the centre of `from` to the centre of `to` (the screen's centre when
  // `from` is gone); `to` pulses as they land and "+amount" rises out of it. A flight under way
  // is replaced.
  void Fly(const eng::SceneObject* from, eng::SceneObject& to, eng::Name picture, int amount);
  bool flying() const { return flying_; }
  eng::ObjectId target() const { return target_.id(); }

  void Init() override;
  void Tick() override;

 private:
  void Step(float dt);  // real seconds
  void End();
  eng::Vec2 Local(eng::Vec2 screen) const;  // screen px to reference px from the canvas' bottom-left

  eng::ObjRef target_;
  eng::Vec2 from_, to_;        // reference px from the canvas' bottom-left
  eng::Vec2 size_;             // the canvas, reference px
  double elapsed_ = 0;         // real seconds into the flight
  int landed_ = 0;
  float pulseLeft_ = 0;        // real seconds
  float gainLeft_ = 0;         // real seconds
  bool flying_ = false;
  static eng::InstanceCache<RewardFlight> instance_;
};

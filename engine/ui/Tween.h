#pragma once
#include "engine/core/Math.h"
#include "engine/core/Name.h"
#include "engine/scene/Component.h"
#include "engine/ui/OpBinding.h"

namespace eng {

// Easing curves, from linear progress 0..1 to eased progress (the Back ones overshoot).
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InBack, OutBack, OutBounce };

// A UI transition: moves its object's RectTransform (anchoredPosition) and/or its localScale from
// a start to an end value. Progress runs from 0 (start) to 1 (end): forward plays towards 1,
// reverse towards 0, retracing the same curve, and a play that turns round mid-way continues from
// where it is. Playing again once it rests at the far end starts over from the other end.
// A hidden tween keeps its place and goes on when shown again.
class Tween : public Component {
 public:
  bool animateScale = false;   // drives localScale, default off
  Vec3 scaleFrom = Vec3::One();  // factor at progress 0, default 1
  Vec3 scaleTo = Vec3::One();    // factor at progress 1, default 1
  bool animatePosition = false;  // drives the RectTransform's anchoredPosition, default off
  Vec2 positionFrom;           // reference px at progress 0, default 0
  Vec2 positionTo;             // reference px at progress 1, default 0
  double duration = 0.3;       // seconds from one end to the other, default 0.3
  double delay = 0;            // seconds waited at the start of each play, default 0
  Ease ease = Ease::OutQuad;   // default OutQuad
  bool ignoreTimeScale = false;  // counts real seconds (runs while paused), default scaled
  OpBinding onFinished;        // run each time a play reaches its end, default none

  // Setup helpers for templates; each switches its property on.
  Tween& Scale(Vec3 from, Vec3 to);
  Tween& Move(Vec2 from, Vec2 to);
  Tween& OnFinished(const Component& target, Name op);

  void PlayForward();
  void PlayReverse();
  // Stops at progress 0 and shows the start values.
  void ResetToBeginning() { SetProgress(0); }
  // Stops at `t` (0..1) and shows its values.
  void SetProgress(float t);

  float progress() const { return progress_; }
  bool playing() const { return direction_ != 0; }
  // +1 forward, -1 reverse, 0 at rest.
  int direction() const { return direction_; }

  static float Evaluate(Ease ease, float t);

  void Tick() override;

 private:
  void Play(int direction);
  void Apply();
  float progress_ = 0;    // 0..1
  int direction_ = 0;     // +1, -1 or 0 at rest
  double delayLeft_ = 0;  // seconds before this play starts moving
};

}  // namespace eng

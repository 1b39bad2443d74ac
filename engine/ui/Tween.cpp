/*
 * Runs a transition from two pieces of state, linear progress and a direction. Play sets the
 * direction and loads the delay, Tick advances progress by elapsed time over duration, and Apply
 * eases it and writes the result to the object. A play ends when the direction returns to 0,
 * either in Tick at its end, which runs the bound operation, or through SetProgress, which does
 * not.
 */
#include "engine/ui/Tween.h"

#include <cmath>

#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace eng {

Tween& Tween::Scale(Vec3 from, Vec3 to) {
  animateScale = true;
  scaleFrom = from;
  scaleTo = to;
  return *this;
}

Tween& Tween::Move(Vec2 from, Vec2 to) {
  animatePosition = true;
  positionFrom = from;
  positionTo = to;
  return *this;
}

Tween& Tween::OnFinished(const Component& target, Name op) {
  onFinished = OpBinding(target, op);
  return *this;
}

void Tween::PlayForward() { Play(+1); }
void Tween::PlayReverse() { Play(-1); }

void Tween::Play(int direction) {
  if (direction_ == direction) return;  // already on its way there
  // The exact comparison works because Tick stores exactly 0 or 1 when a play ends.
  if (direction_ == 0 && progress_ == (direction > 0 ? 1.0f : 0.0f)) progress_ = direction > 0 ? 0.0f : 1.0f;
  direction_ = direction;
  // Turning round mid-way also waits the full delay again.
  delayLeft_ = delay;
  if (animatePosition && !GetComponent<RectTransform>())
    Log::Warning("tween on '" + object().name() + "' moves a position but has no RectTransform");
  Apply();
}

void Tween::SetProgress(float t) {
  // NaN fails the comparison and becomes 0.
  progress_ = t >= 0 ? Clamp01(t) : 0;
  direction_ = 0;
  Apply();
}

void Tween::Tick() {
  if (direction_ == 0) return;
  const Time& time = world().time();
  double dt = ignoreTimeScale ? time.unscaledDelta : time.delta;
  if (delayLeft_ > 0) {
    delayLeft_ -= dt;
    if (delayLeft_ > 0) return;
    // With 0.010 s of delay left and a 0.016 s frame, 0.006 s goes to movement.
    dt = -delayLeft_;  // the part of this frame after the delay
    delayLeft_ = 0;
  }
  // A duration of zero or less covers the whole way in one step.
  const double step = duration > 0 ? dt / duration : 1.0;
  double p = progress_ + direction_ * step;
  constexpr double kSnap = 1e-6;  // sums of frame times land a hair short of the end
  bool done = false;
  if (p >= 1 - kSnap) {
    p = 1;
    // Only the end being played towards counts: a reverse play leaving 1 with a zero time step is
    // still at 1 but not finished.
    done = direction_ > 0;
  } else if (p <= kSnap) {
    p = 0;
    done = direction_ < 0;
  }
  progress_ = static_cast<float>(p);
  Apply();
  if (!done) return;
  direction_ = 0;  // before the callback, so it may play again
  if (onFinished.IsSet()) onFinished.Invoke(world(), object().name());
}

void Tween::Apply() {
  const float e = Evaluate(ease, progress_);
  if (animateScale) object().SetLocalScale(Vec3::Lerp(scaleFrom, scaleTo, e));
  if (animatePosition)
    if (RectTransform* rt = GetComponent<RectTransform>())
      rt->anchoredPosition = {positionFrom.x + (positionTo.x - positionFrom.x) * e,
                              positionFrom.y + (positionTo.y - positionFrom.y) * e};
}

float Tween::Evaluate(Ease ease, float t) {
  t = Clamp01(t);
  constexpr float kBack = 1.70158f;  // the usual overshoot, about 10%
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      const float u = 1 - t;
      return 1 - u * u * u;
    }
    case Ease::InOutCubic: {
      const float u = 1 - t;
      return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u;
    }
    case Ease::InBack:
      return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: {
      const float u = t - 1;
      return 1 + u * u * ((kBack + 1) * u + kBack);
    }
    case Ease::OutBounce: {
      // Four parabolas that meet at 1: at t = 1 / d the first gives 1 and the second 0.25 + 0.75.
      // The later ones dip to 0.75, 0.9375 and 0.984375.
      constexpr float n = 7.5625f, d = 2.75f;
      if (t < 1 / d) return n * t * t;
      if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
      }
      if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
      }
      t -= 2.625f / d;
      return n * t * t + 0.984375f;
    }
  }
  return t;
}

}  // namespace eng

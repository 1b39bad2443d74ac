/*
 * Fly fixes the start and end points in the canvas' own units and resets the clocks, then Tick
 * feeds real time to Step until End puts everything away. Step derives each piece's place from the
 * elapsed time alone, so no piece keeps state of its own. The number of pieces landed drives the
 * rest: a rise in it restarts the counter's pulse, and the first landing starts the amount's
 * label.
 */
#include "game/menus/RewardFlight.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

eng::InstanceCache<RewardFlight> RewardFlight::instance_;

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kBurstShare = 0.3f;  // of a piece's flight spent bursting out
constexpr float kGainBelow = 90;     // reference px from the counter's centre down to the amount's
constexpr float kGainRise = 40;      // reference px the amount rises while it shows

eng::Vec2 Centre(const eng::SceneObject& o) {
  const eng::ScreenRect r = eng::RectTransform::Place(o).Rect();
  return {r.x + r.w / 2, r.y + r.h / 2};
}
}  // namespace

RewardFlight* RewardFlight::Instance() { return instance_.Find(); }

void RewardFlight::Init() { instance_ = this; }

eng::Vec2 RewardFlight::Local(eng::Vec2 screen) const {
  const eng::UiPlacement p = eng::RectTransform::Place(object());
  // A scale of 0 on an axis is taken as 1, to avoid dividing by zero.
  const float sx = p.scale.x != 0 ? p.scale.x : 1, sy = p.scale.y != 0 ? p.scale.y : 1;
  return {(screen.x - p.origin.x) / sx, (screen.y - p.origin.y) / sy};
}

void RewardFlight::Fly(const eng::SceneObject* from, eng::SceneObject& to, eng::Name picture, int amount) {
  // Ends the old flight while target_ still names its counter, which could otherwise stay enlarged
  // in mid-pulse.
  End();
  const eng::UiPlacement canvas = eng::RectTransform::Place(object());
  size_ = canvas.size;
  from_ = from ? Local(Centre(*from)) : eng::Vec2{size_.x / 2, size_.y / 2};
  to_ = Local(Centre(to));
  target_ = to;
  for (eng::ObjRef& piece : pieces)
    if (eng::Image* image = piece.Get<eng::Image>()) image->picture = picture;
  if (eng::Text* label = gain.get()) label->SetText("+" + std::to_string(amount));
  elapsed_ = 0;
  landed_ = 0;
  gainLeft_ = 0;
  flying_ = true;
  Step(0);  // placed before the frame is drawn
}

void RewardFlight::End() {
  if (eng::SceneObject* t = target_.get()) t->SetLocalScale(eng::Vec3::One());
  for (eng::ObjRef& piece : pieces) piece.SetActive(false);
  if (eng::Text* label = gain.get()) label->object().SetActive(false);
  target_.Reset();
  flying_ = false;
  pulseLeft_ = 0;
}

void RewardFlight::Tick() {
  if (flying_) Step(static_cast<float>(world().time().unscaledDelta));
}

void RewardFlight::Step(float dt) {
  elapsed_ += dt;
  int landed = 0;
  for (int i = 0; i < kPieces; ++i) {
    eng::SceneObject* piece = pieces[static_cast<size_t>(i)].get();
    if (!piece) continue;
    // Piece i starts i staggers late: by default piece 7 sets off at 0.35 seconds and lands at
    // 1.0. Below 0 it has not started, and from 1 on it has landed.
    const float u = static_cast<float>((elapsed_ - i * staggerSeconds) / flightSeconds);
    if (u >= 1) {
      ++landed;
      if (piece->activeSelf()) piece->SetActive(false);
      continue;
    }
    if (u < 0) continue;
    // Out of the control in a ring, a breath there, then drawn in to the counter, faster as it nears.
    const float angle = 2 * kPi * static_cast<float>(i) / kPieces;
    // Three reaches in turn, by default 182, 221 and 260, keep the ring uneven.
    const float reach = burstRadius * (0.7f + 0.15f * static_cast<float>(i % 3));
    const float margin = pieceSize / 2;  // a control near the edge still bursts on the screen
    // The inner max keeps the upper bound from falling below the lower one on a canvas narrower
    // than a piece, which std::clamp requires.
    const eng::Vec2 bulge{std::clamp(from_.x + std::cos(angle) * reach, margin, std::max(margin, size_.x - margin)),
                          std::clamp(from_.y + std::sin(angle) * reach, margin, std::max(margin, size_.y - margin))};
    eng::Vec2 at;
    if (u < kBurstShare) {
      // Slows towards the bulge: halfway through the burst the piece has covered 0.75 of the way.
      // The second leg starts from rest too, so the two join without a jolt.
      const float k = u / kBurstShare, e = 1 - (1 - k) * (1 - k);
      at = {from_.x + (bulge.x - from_.x) * e, from_.y + (bulge.y - from_.y) * e};
    } else {
      const float k = (u - kBurstShare) / (1 - kBurstShare), e = k * k;
      at = {bulge.x + (to_.x - bulge.x) * e, bulge.y + (to_.y - bulge.y) * e};
    }
    const float size = pieceSize * (1 - 0.4f * u);
    if (auto* rt = piece->Get<eng::RectTransform>()) rt->SetRect(at.x, at.y, size, size, {0, 0});
    if (!piece->activeSelf()) piece->SetActive(true);
  }
  if (landed > landed_) pulseLeft_ = pulseSeconds;  // each landing bumps the counter again
  // Tested before landed_ is updated, so it holds in just one step of a flight, even when several
  // pieces land together.
  if (landed > 0 && landed_ == 0) gainLeft_ = gainSeconds;
  landed_ = landed;
  // The amount rises out of the counter from the first landing, and fades.
  if (eng::Text* label = gain.get(); label && gainLeft_ > 0) {
    gainLeft_ = std::max(0.0f, gainLeft_ - dt);
    const float k = 1 - gainLeft_ / gainSeconds;
    if (auto* rt = label->object().Get<eng::RectTransform>()) rt->SetRect(to_.x, to_.y - kGainBelow + kGainRise * k, 400, 70, {0, 0});
    // Opaque for the first 0.7 of its time, then fading evenly: at k 0.85 the alpha is 0.5.
    label->color.a = k < 0.7f ? 1 : 1 - (k - 0.7f) / 0.3f;
    label->object().SetActive(gainLeft_ > 0);
  }
  float k = 1;
  if (pulseLeft_ > 0) {
    pulseLeft_ = std::max(0.0f, pulseLeft_ - dt);
    // Half a sine wave, from 1 up to 1.35 midway by default and back to 1.
    k = 1 + pulseScale * std::sin(kPi * (1 - pulseLeft_ / pulseSeconds));
  }
  if (eng::SceneObject* t = target_.get()) t->SetLocalScale({k, k, 1});
  // The last pulse and the label can outlast the pieces, so the flight ends when all of them are
  // over.
  if (landed_ >= kPieces && pulseLeft_ <= 0 && gainLeft_ <= 0) End();
}

/*
 * Moves named clips along as clocks and reports when one runs out. Play and CrossFade look up a
 * clip and hand it to Start, which copies its data into the current playback; Tick then moves that
 * playback and the fading one through Advance. When the current clip ends, the listeners of
 * clipEnded hear it first, then the bound operation is called.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace eng {

void Animator::AddClip(Name name, float lengthSeconds, bool loop) {
  ENG_CHECK_RETURN(!name.empty(), , "an animation clip needs a name");
  ENG_CHECK_RETURN(lengthSeconds > 0, , "animation clip '" + name.str() + "' needs a length above 0");
  for (Clip& c : clips_)
    if (c.name == name) {
      // A playback already under way keeps its old length and loop flag, since Start copied them.
      c = {name, lengthSeconds, loop};
      return;
    }
  clips_.push_back({name, lengthSeconds, loop});
}

// The pointer leads into clips_, so use it before the next AddClip, which may move or overwrite
// the entry.
const Animator::Clip* Animator::FindClip(Name name) const {
  for (const Clip& c : clips_)
    if (c.name == name) return &c;
  return nullptr;
}

void Animator::Play(Name clip) {
  const Clip* c = FindClip(clip);
  if (!c) {
    Log::Warning("Animator on '" + object().name() + "': no clip '" + clip.str() + "'");
    return;
  }
  from_ = {};
  Start(*c);
}

void Animator::CrossFade(Name clip, float seconds) {
  const Clip* c = FindClip(clip);
  if (!c) {
    Log::Warning("Animator on '" + object().name() + "': no clip '" + clip.str() + "'");
    return;
  }
  if (seconds <= 0 || current_.name.empty()) {
    from_ = {};
  } else {
    // Copied before Start overwrites current_, so a clip can even fade into itself. The fade
    // length is above 0 on this path, which blend needs for its division.
    from_ = current_;
    fadeLength_ = seconds;
    fadeElapsed_ = 0;
  }
  Start(*c);
}

void Animator::Start(const Clip& clip) {
  current_ = {clip.name, 0, clip.length, clip.loop};
  playing_ = true;
}

void Animator::Stop() {
  playing_ = false;
  from_ = {};
}

float Animator::Normalized(const Playback& p) {
  if (p.name.empty()) return 0;
  return std::clamp(p.time / p.length, 0.0f, 1.0f);
}

float Animator::normalizedTime() const { return Normalized(current_); }
float Animator::fadingFromNormalizedTime() const { return Normalized(from_); }

float Animator::blend() const {
  if (from_.name.empty()) return 1;
  return std::clamp(fadeElapsed_ / fadeLength_, 0.0f, 1.0f);
}

bool Animator::Advance(Playback& p, float seconds) {
  p.time += seconds;
  if (p.loop) {
    // With length 1.5, a time of 1.7 wraps to 0.2; running backwards, -0.2 becomes 1.3.
    p.time = std::fmod(p.time, p.length);
    if (p.time < 0) p.time += p.length;
    return false;
  }
  if (p.time >= p.length) {
    p.time = p.length;
    return true;
  }
  if (p.time < 0) {
    p.time = 0;
    // Reaching 0 counts as the end only when moving backwards.
    return seconds < 0;
  }
  return false;
}

void Animator::BindEndOp(ComponentId target, Name op) {
  endTarget_ = target;
  endOp_ = op;
}

void Animator::Tick() {
  const Time& t = world().time();
  float dt = static_cast<float>(updateUnscaled ? t.unscaledDelta : t.delta);
  if (dt <= 0) return;

  if (!from_.name.empty()) {
    Advance(from_, dt * speed);  // the outgoing pose keeps moving; its end is not news
    // The fade runs on unscaled-by-speed dt: at speed 2, a 0.5 s fade still takes 0.5 s while the
    // clips move 1 s.
    fadeElapsed_ += dt;
    if (fadeElapsed_ >= fadeLength_) from_ = {};
  }
  // Checked after the fade, so a fade still finishes when the new clip has already ended.
  if (!playing_) return;
  if (Advance(current_, dt * speed)) {
    playing_ = false;
    RaiseEnd(current_.name);
  }
}

void Animator::RaiseEnd(Name clip) {
  // Copies first: a handler may rebind, play on, or destroy this animator's object.
  ComponentId target = endTarget_;
  Name op = endOp_;
  clipEnded.Raise(clip);
  if (target.IsNull() || op.empty()) return;
  // Like a scheduled call: a target that is switched off or on its way out hears nothing.
  Component* c = world().GetComponent(target);
  if (c && c->IsActiveAndEnabled()) c->CallOp(op);
}

}  // namespace eng

#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Multicast.h"
#include "engine/core/Name.h"
#include "engine/scene/Component.h"

namespace eng {

// Plays named clips as a clock per object: which clip runs and how far it is. The renderer turns
// the current clip and its normalized time into a pose; gameplay only ever talks in clip names.
// One clip plays at a time; a cross-fade keeps the previous one running until the fade is over.
class Animator : public Component {
 public:
  struct Clip {
    Name name;
    float length = 1;   // seconds, > 0
    bool loop = false;  // wraps at its end; otherwise it stops there and reports the end
  };

  // ---- clips
  // Registers a clip; a second clip of the same name replaces the first.
  void AddClip(Name name, float lengthSeconds, bool loop);
  bool HasClip(Name name) const { return FindClip(name) != nullptr; }
  const Clip* FindClip(Name name) const;

  // ---- playback
  // Starts the clip from 0, also when it is already playing. An unknown name logs a warning and
  // leaves everything as it was.
  void Play(Name clip);
  // Starts the clip from 0 while the current one keeps running and fades out over `seconds`;
  // seconds <= 0 is a plain Play.
  void CrossFade(Name clip, float seconds);
  // Halts where it is: current() and normalizedTime() keep the last pose. Ends a cross-fade.
  void Stop();
  bool IsPlaying() const { return playing_; }
  bool IsPlaying(Name clip) const { return playing_ && current_.name == clip; }

  // ---- the pose
  Name current() const { return current_.name; }  // empty before the first Play
  float time() const { return current_.time; }    // seconds into the current clip
  // time / length: a looping clip wraps to [0, 1), a finished one stays at 1.
  float normalizedTime() const;
  // During a cross-fade: the clip fading out (empty otherwise), its normalized time, and the
  // weight of the current clip, 0 at the fade's start to 1 at its end (1 without a fade).
  Name fadingFrom() const { return from_.name; }
  float fadingFromNormalizedTime() const;
  float blend() const;

  // ---- settings
  float speed = 1;              // playback rate, default 1; negative runs backwards to 0
  bool updateUnscaled = false;  // advance with real seconds (menus at time scale 0), default off

  // ---- end of a non-looping clip: raised once with the clip's name, after it stopped, so a
  // handler may Play the next clip
  Multicast<Name> clipEnded;
  // The same as an operation of another component, e.g. {runner, "JumpEnded"}; one at a time.
  void BindEndOp(ComponentId target, Name op);
  void ClearEndOp() { endTarget_ = {}; endOp_ = {}; }

  void Tick() override;

 private:
  struct Playback {
    Name name;
    float time = 0;       // seconds into the clip
    float length = 1;     // seconds
    bool loop = false;
  };
  // Moves a playback by `seconds` of clip time; true when a non-looping clip reached its end.
  static bool Advance(Playback& p, float seconds);
  static float Normalized(const Playback& p);
  void Start(const Clip& clip);
  void RaiseEnd(Name clip);

  std::vector<Clip> clips_;
  Playback current_;
  bool playing_ = false;
  Playback from_;         // the clip fading out; name empty when no fade runs
  float fadeLength_ = 0;  // seconds of the running fade
  float fadeElapsed_ = 0; // seconds of it gone by
  ComponentId endTarget_;
  Name endOp_;
};

}  // namespace eng

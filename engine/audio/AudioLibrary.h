#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace eng {

// The clips of the game, by name. Channels look up the first active library of the world when
// they start a sound; the platform reads clips() to prepare their sounds.
class AudioLibrary : public Component {
 public:
  // A second clip of the same name replaces the first.
  void Add(const AudioClip& clip);
  void Add(Name name, float lengthSeconds) { Add(AudioClip{name, lengthSeconds}); }
  const AudioClip* Find(Name name) const;
  bool Has(Name name) const { return Find(name) != nullptr; }
  const std::vector<AudioClip>& clips() const { return clips_; }

 private:
  std::vector<AudioClip> clips_;
};

}  // namespace eng

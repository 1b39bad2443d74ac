/*
 * Stores clips in a plain list with unique, non-empty names and lengths above 0, searched from the
 * front.
 */
#include "engine/audio/AudioLibrary.h"

#include "engine/core/Check.h"

namespace eng {

void AudioLibrary::Add(const AudioClip& clip) {
  ENG_CHECK_RETURN(!clip.name.empty(), , "an audio clip needs a name");
  ENG_CHECK_RETURN(clip.length > 0, , "audio clip '" + clip.name.str() + "' needs a length above 0");
  for (AudioClip& c : clips_)
    if (c.name == clip.name) {
      c = clip;
      return;
    }
  clips_.push_back(clip);
}

// The pointer leads into clips_, so don't keep it across an Add.
const AudioClip* AudioLibrary::Find(Name name) const {
  for (const AudioClip& c : clips_)
    if (c.name == name) return &c;
  return nullptr;
}

}  // namespace eng

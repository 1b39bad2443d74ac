/*
 * Keeps the one backend pointer that all channels share, without owning it.
 */
#include "engine/audio/AudioBackend.h"

namespace eng {
namespace {
AudioBackend* gBackend = nullptr;
}

void AudioBackend::Set(AudioBackend* backend) { gBackend = backend; }
AudioBackend* AudioBackend::Get() { return gBackend; }

}  // namespace eng

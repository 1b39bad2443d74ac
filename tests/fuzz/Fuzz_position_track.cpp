// Any text as a ghost's position track (a saved best's, or one a page hands on): refused with a
// reason, or a track that packs back to the same text and places the ghost on its keys' lines.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/ghost/PositionTrack.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const std::optional<PositionTrack> track = PositionTrack::Decode(text, error);
  if (!track) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (track->keys().size() > PositionTrack::kMaxKeys) std::abort();
  const std::string again = track->Encode();
  const std::optional<PositionTrack> back = PositionTrack::Decode(again, error);
  if (!back || back->Encode() != again || back->trackSeed != track->trackSeed) std::abort();
  for (const double frame : {-1.0, 0.5, 1e3, static_cast<double>(track->endFrame()) / 3, 1e12}) {
    const eng::Vec3 p = track->At(frame);
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) std::abort();
  }
  return 0;
}

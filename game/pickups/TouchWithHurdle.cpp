/*
 * Clears the space around a pickup by sorting contacts into two tag lists: one is switched off,
 * the other shifted along z, and other tags are left alone.
 */
#include "game/pickups/TouchWithHurdle.h"
#include "game/track/TrackTags.h"

namespace {
// N is taken from the array, so a list can grow without a count to update.
template <size_t N>
bool OneOf(eng::Name tag, const eng::Name (&tags)[N]) {
  for (const eng::Name& t : tags)
    if (tag == t) return true;
  return false;
}
}  // namespace

void TouchWithHurdle::Contact(const eng::ContactInfo& info) {
  static const eng::Name kRemoved[] = {track::kCoinTag, track::kLargeBarricadeTag, track::kTrainTag, track::kSmallBarricadeTag};
  static const eng::Name kMoved[] = {track::kDoubleCoinTag, track::kJetpackTag, track::kLetterTag, track::kMagnetTag};
  eng::SceneObject* o = world().Get(info.other);
  if (!o) return;
  if (OneOf(info.otherTag, kRemoved)) {
    o->SetActive(false);
  } else if (OneOf(info.otherTag, kMoved)) {
    eng::Vec3 p = o->position();
    // A pickup at z 50 goes to 46.
    p.z -= kPickupShift;
    o->SetPosition(p);
  }
}

/*
 * Compares the tag of whatever touches the obstacle with a fixed list and switches off a match; a
 * contact with another tag changes nothing.
 */
#include "game/pickups/HurdleForCoins.h"
#include "game/track/TrackTags.h"

namespace {
bool ClearedTag(eng::Name tag) {
  static const eng::Name kTags[] = {track::kCoinTag, track::kDoubleCoinTag, track::kJetpackTag, track::kMagnetTag, track::kLetterTag};
  for (const eng::Name& t : kTags)
    if (tag == t) return true;
  return false;
}
}  // namespace

void HurdleForCoins::Contact(const eng::ContactInfo& info) {
  if (!ClearedTag(info.otherTag)) return;
  if (eng::SceneObject* o = world().Get(info.other)) o->SetActive(false);
}

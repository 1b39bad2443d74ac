#include "game/pickups/HurdleForCoins.h"

namespace {
bool ClearedTag(eng::Name tag) {
  static const eng::Name kTags[] = {"Coin", "DoubleCoin", "JatPackPower", "MagnetPower", "alphabet"};
  for (const eng::Name& t : kTags)
    if (tag == t) return true;
  return false;
}
}  // namespace

void HurdleForCoins::Contact(const eng::ContactInfo& info) {
  if (!ClearedTag(info.otherTag)) return;
  if (eng::SceneObject* o = world().Get(info.other)) o->SetActive(false);
}

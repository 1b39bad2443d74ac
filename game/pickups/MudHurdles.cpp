#include "game/pickups/MudHurdles.h"

#include "engine/physics/Rigidbody.h"
#include "game/track/TrackTags.h"

// The kinematic body is what lets this trigger meet the static track objects; taking it away
// after the first meeting ends its job. It is switched off rather than destroyed, so a pooled
// object coming back allocates nothing.
void MudHurdles::Enabled() {
  auto* body = object().Get<eng::Rigidbody>();
  if (!body) body = &object().Add<eng::Rigidbody>();
  body->isKinematic = true;
  body->SetEnabled(true);
}

void MudHurdles::RemoveBody() {
  if (auto* body = object().Get<eng::Rigidbody>()) body->SetEnabled(false);
}

void MudHurdles::Contact(const eng::ContactInfo& info) {
  static const eng::Name kCoin(track::kCoinTag);
  static const eng::Name kMoved[] = {track::kDoubleCoinTag, track::kJetpackTag, track::kLetterTag, track::kMagnetTag};
  auto* body = object().Get<eng::Rigidbody>();
  if (!body || !body->enabled()) return;
  eng::SceneObject* o = world().Get(info.other);
  if (!o) return;
  if (info.otherTag == kCoin) {
    o->SetActive(false);
    RemoveBody();
    return;
  }
  for (const eng::Name& t : kMoved) {
    if (info.otherTag != t) continue;
    eng::Vec3 p = o->position();
    p.z += kPickupShift;
    o->SetPosition(p);
    RemoveBody();
    return;
  }
}

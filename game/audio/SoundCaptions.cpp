#include "game/audio/SoundCaptions.h"

#include "engine/ui/Text.h"
#include "game/options/PlayerOptions.h"

eng::InstanceCache<SoundCaptions> SoundCaptions::instance_;

namespace {
const eng::Name& HideOp() {
  static const eng::Name n("HideCaption");
  return n;
}
}  // namespace

SoundCaptions::SoundCaptions() { RegisterOp(HideOp(), [this] { Hide(); }); }

SoundCaptions* SoundCaptions::Instance() { return instance_.Find(); }

void SoundCaptions::Init() { instance_ = this; }

void SoundCaptions::Say(const char* caption) {
  if (!caption || !*caption || !player_options::Captions()) return;
  if (SoundCaptions* live = Instance()) live->Show(caption);
}

void SoundCaptions::Show(const char* caption) {
  if (eng::Text* t = label.get()) t->SetText(caption);
  plate.SetActive(true);
  CancelInvoke(HideOp());
  Invoke(HideOp(), kShowSeconds);
}

void SoundCaptions::Hide() { plate.SetActive(false); }

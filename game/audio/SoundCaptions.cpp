/*
 * Shows one caption at a time on a plate: Say filters, Show restarts the countdown and Tick runs
 * it down to Hide.
 */
#include "game/audio/SoundCaptions.h"

#include "engine/ui/Text.h"
#include "game/options/PlayerOptions.h"

eng::InstanceCache<SoundCaptions> SoundCaptions::instance_;

SoundCaptions* SoundCaptions::Instance() { return instance_.Find(); }

void SoundCaptions::Init() { instance_ = this; }

void SoundCaptions::Say(const char* caption) {
  if (!caption || !*caption || !player_options::Captions()) return;
  if (SoundCaptions* live = Instance()) live->Show(caption);
}

void SoundCaptions::Show(const char* caption) {
  if (eng::Text* t = label.get()) t->SetText(caption);
  plate.SetActive(true);
  left_ = kShowSeconds;
}

void SoundCaptions::Hide() {
  left_ = 0;
  plate.SetActive(false);
}

void SoundCaptions::Tick() {
  if (left_ <= 0) return;
  left_ -= world().time().delta;
  // With 0.01 left and a 0.02 frame, left_ reaches -0.01; Hide resets it to 0, so later ticks
  // return early.
  if (left_ <= 0) Hide();
}

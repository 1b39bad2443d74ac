#pragma once
#include "engine/Engine.h"

namespace eng {
class Text;
}

// Captions of the sound cues that carry meaning, drawn near the HUD while the player's captions
// setting is on: one at a time, the newest replacing the last, each for a few seconds of the run.
class SoundCaptions : public eng::Component {
 public:
  static constexpr double kShowSeconds = 2.5;  // scaled seconds a caption stays up

  static SoundCaptions* Instance();

  eng::ObjRef plate;          // what is shown and hidden; set with the layout
  eng::Ref<eng::Text> label;  // the caption's text; set with the layout

  // Shows `caption` on the live HUD when captions are on; nothing otherwise.
  static void Say(const char* caption);
  void Show(const char* caption);
  void Hide();

  void Init() override;
  void Begin() override { Hide(); }
  void Tick() override;  // counts a shown caption down, in scaled time

 private:
  static eng::InstanceCache<SoundCaptions> instance_;
  double left_ = 0;  // scaled seconds the caption stays up
};

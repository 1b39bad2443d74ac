#pragma once
#include "engine/Engine.h"
#include "engine/audio/AudioChannel.h"

// Two spare effect channels kept for scene data; no flow uses them.
class SoundFxManager : public eng::Component {
 public:
  static SoundFxManager* instance();

  eng::Ref<eng::AudioChannel> jumpSound;         // set with the scene
  eng::Ref<eng::AudioChannel> coinCollectSound;  // set with the scene

  void Init() override;

 private:
  static eng::InstanceCache<SoundFxManager> instance_;
};

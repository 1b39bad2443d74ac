#include "game/audio/SoundFxManager.h"

eng::Ref<SoundFxManager> SoundFxManager::instance_;

SoundFxManager* SoundFxManager::instance() { return instance_.get(); }

void SoundFxManager::Init() { instance_ = this; }

/*
 * Keeps the scene's instance of this component findable through instance().
 */
#include "game/audio/SoundFxManager.h"

eng::InstanceCache<SoundFxManager> SoundFxManager::instance_;

SoundFxManager* SoundFxManager::instance() { return instance_.Find(); }

void SoundFxManager::Init() { instance_ = this; }

#include "game/track/ObjectPoolingManager.h"

eng::Ref<ObjectPoolingManager> ObjectPoolingManager::instance_;

ObjectPoolingManager* ObjectPoolingManager::instance() { return eng::FindCached(instance_); }

void ObjectPoolingManager::Init() { instance_ = this; }

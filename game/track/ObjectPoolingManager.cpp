/*
 * Publishes this component as the shared manager at Init; callers reach the pools through
 * instance().
 */
#include "game/track/ObjectPoolingManager.h"

eng::InstanceCache<ObjectPoolingManager> ObjectPoolingManager::instance_;

ObjectPoolingManager* ObjectPoolingManager::instance() { return instance_.Find(); }

void ObjectPoolingManager::Init() { instance_ = this; }

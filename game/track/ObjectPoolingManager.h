#pragma once
#include "engine/Engine.h"
#include "game/track/ObjectPooling.h"

// The six pools the blocks, the coin rows and the jetpack coin trail draw from.
class ObjectPoolingManager : public eng::Component {
 public:
  // The live manager: set at Init, found in the scene when empty.
  static ObjectPoolingManager* instance();

  eng::Ref<ObjectPooling> coinPool;           // set with the scene
  eng::Ref<ObjectPooling> redTrainPool;
  eng::Ref<ObjectPooling> greenTrainPool;
  eng::Ref<ObjectPooling> slantTrainPool;
  eng::Ref<ObjectPooling> smallBarricadePool;
  eng::Ref<ObjectPooling> largeBarricadePool;

  void Init() override;

 private:
  static eng::InstanceCache<ObjectPoolingManager> instance_;
};

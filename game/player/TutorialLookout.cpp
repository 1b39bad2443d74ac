#include "game/player/TutorialLookout.h"

#include "engine/physics/ContactInfo.h"
#include "game/flow/MyGame.h"
#include "game/player/TutorialManager.h"

namespace {
// Once the tutorial is over the lookout has nothing to tell: it leaves the physics for good.
bool TutorialOver(TutorialManager* tutorial) { return !tutorial || !tutorial->isTutorialPlay; }
}  // namespace

void TutorialLookout::Begin() {
  if (TutorialOver(TutorialManager::Instance())) object().SetActive(false);
}

void TutorialLookout::Contact(const eng::ContactInfo& info) {
  TutorialManager* tutorial = TutorialManager::Instance();
  if (TutorialOver(tutorial)) {
    object().SetActive(false);
    return;
  }
  if (MyGame::gameState == MyGame::GameState::Playing) tutorial->ObstacleAhead(info.otherTag);
}

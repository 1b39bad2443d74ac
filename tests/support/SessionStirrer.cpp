/*
 * Forces rare events into an autopilot session by frame number, at 60 frames a second. Coins are
 * topped up in any game state, while flights and trains wait for a run in play.
 */
#include "support/SessionStirrer.h"

#include "engine/Engine.h"
#include "game/flow/GameManager.h"
#include "game/flow/MyGame.h"
#include "game/pickups/PlayerPowerManager.h"
#include "game/player/PlayerScript.h"
#include "game/save/GameStats.h"
#include "game/track/ObjectPoolingManager.h"

namespace testsupport {

void StirAutopilotSession(int frame) {
  GameManager* gm = GameManager::Instance();
  if (GameStats* stats = gm ? gm->gameStats.get() : nullptr; stats && stats->CoinsCount() < 10000)
    stats->SetCoinsCount(100000);
  // Frame 0 is a multiple of every period and would drop a train at once.
  if (MyGame::gameState != MyGame::GameState::Playing || frame == 0) return;
  PlayerPowerManager* powers = PlayerPowerManager::instance();
  PlayerScript* runner = PlayerScript::instance();
  // Frames 600, 1800, 3000: ten seconds into each twenty.
  if (powers && frame % (20 * 60) == 10 * 60 && !powers->isJetpackEnabled) powers->EnableJetPack();
  if (frame % (23 * 60) != 0 || !runner || !gm || (powers && powers->isJetpackEnabled)) return;
  ObjectPoolingManager* pools = ObjectPoolingManager::instance();
  eng::SceneObject* train = pools && pools->redTrainPool ? pools->redTrainPool->GetObject() : nullptr;
  if (!train) return;
  const eng::Vec3 at = runner->object().position();
  // Centred on her lane, two units ahead.
  train->SetPosition({gm->lanePositions[static_cast<size_t>(runner->currentLane)], 0, at.z + 2});
  train->SetActive(true);
}

}  // namespace testsupport

#include "game/flow/RunEnd.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Saturate.h"
#include "game/ads/CustomAnalytics.h"
#include "game/flow/DailyRun.h"
#include "game/flow/GameManager.h"
#include "game/flow/MyGame.h"
#include "game/ghost/PositionRecorder.h"
#include "game/menus/GamePlayGUI.h"
#include "game/missions/MissionRules.h"
#include "game/options/RunBest.h"
#include "game/replays/BestRuns.h"
#include "game/save/GameStats.h"

namespace run_end {
namespace {

// The run whose end event was sent; a new run (a new scene) or a revive clears it.
eng::Ref<GamePlayGUI> gEnded;
// The run last counted among the runs ended; only a new run clears it.
eng::Ref<GamePlayGUI> gCounted;

// Score bands and their events: the first band whose upper bound the score stays below.
struct DistanceBand {
  int below;
  const char* event;
};
constexpr DistanceBand kDistanceBands[] = {
    {300, "Above_Meter_300"},     {500, "Above_Meter_500"},     {1000, "Above_1000_Meter"},
    {1500, "Above_1500_Meter"},   {2000, "Above_2000_Meter"},   {2500, "Above_2500_Meter"},
    {3000, "Above_3000_Meter"},   {4000, "Above_4000_Meter"},   {5000, "Above_5000_Meter"},
    {8000, "Above_8000_Meter"},   {10000, "Above_10000_Meter"}, {15000, "Above_15000_Meter"},
    {20000, "Above_20000_Meter"}, {22000, "Above_22000_Meter"}, {24000, "Above_24000_Meter"},
    {26000, "Above_26000_Meter"}, {28000, "Above_28000_Meter"},
};

// The run shown now; none before the HUD's first showing in this scene.
GamePlayGUI* Run() {
  GamePlayGUI* gui = GamePlayGUI::Instance();
  if (!gui || MyGame::gameState == MyGame::GameState::None) return nullptr;
  return gui;
}

// Best, coins and missions: each is stored as a "no less than", so keeping twice keeps once.
void Store(eng::World& world, GamePlayGUI& gui) {
  GameManager* gm = GameManager::Instance();
  GameStats* stats = gm ? gm->gameStats.get() : nullptr;
  if (stats) {
    if (gui.coinsCollected > gui.coinsBanked) {
      stats->AddCoins(int64_t{gui.coinsCollected} - gui.coinsBanked);
      gui.coinsBanked = gui.coinsCollected;
    }
    run_best::Keep(*stats, gui.score);  // relaxed runs keep a best of their own
  }
  DailyRun::RunOver(world, gui.score);
  mission_rules::CheckRunEnd(world.prefs(), gui.score, gui.coinsCollected, gm ? gm->missionEightCounter : 0,
                             run_best::Relaxed());
}

}  // namespace

const char* DistanceEvent(int score) {
  for (const DistanceBand& b : kDistanceBands)
    if (score < b.below) return b.event;
  return "Above_30000_Meter";
}

void Keep(eng::World& world) {
  GamePlayGUI* gui = Run();
  if (!gui) return;
  Store(world, *gui);
  if (gCounted.get() != gui) {
    gCounted = gui;
    eng::Prefs& prefs = world.prefs();
    prefs.SetInt(kRunsEndedKey, eng::SaturatingAdd(std::max(0, prefs.GetInt(kRunsEndedKey, 0)), 1));
  }
  if (gEnded.get() == gui) return;
  gEnded = gui;
  BestRuns::RunEnded(world, gui->id(), gui->score, gui->coinsCollected);
  // A kept run keeps its positions too, for a ghost of it.
  if (const int64_t kept = BestRuns::LastKept(world))
    if (const PositionRecorder* positions = PositionRecorder::instance())
      BestRuns::SetGhost(world.prefs(), kept, positions->EncodedTrack());
  CustomAnalytics::logDesignEvent(DistanceEvent(gui->score));
}

void Checkpoint(eng::World& world) {
  if (GamePlayGUI* gui = Run()) Store(world, *gui);
}

void Reopen() { gEnded = {}; }

}  // namespace run_end

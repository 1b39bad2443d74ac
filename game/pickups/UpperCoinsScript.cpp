/*
 * Lays the jetpack's coin trail and clears it afterwards. CreateJetpackCoins places pooled coins
 * one by one in a sequence run by the caller's component, noting each coin's switch-off count
 * beside it; ResetCoins later schedules Reset, which compares those counts. UpperCoinList and
 * placedGeneration_ therefore have to grow and be cleared together.
 */
#include "game/pickups/UpperCoinsScript.h"

#include <cmath>

#include "game/flow/GameManager.h"
#include "game/pickups/CoinScript.h"
#include "game/pickups/TrackLinks.h"
#include "game/player/PlayerScript.h"
#include "game/settings/GameSettings.h"
#include "game/store/PowerExtraTime.h"
#include "game/track/BlockManager.h"

namespace {
const eng::Name kResetOp("Reset");
}  // namespace

eng::InstanceCache<UpperCoinsScript> UpperCoinsScript::instance_;

UpperCoinsScript::UpperCoinsScript() {
  RegisterOp(kResetOp, [this] { Reset(); });
  UpperCoinList.reserve(128);
  placedGeneration_.reserve(128);
}

UpperCoinsScript* UpperCoinsScript::instance() { return instance_.Find(); }

void UpperCoinsScript::Init() { instance_ = this; }

void UpperCoinsScript::Begin() {
  GameManager* gm = GameManager::Instance();
  flytime = PowerExtraTime::Read(world().prefs(), PowerExtraTime::kJetpackKey) + static_cast<float>(gm ? gm->powerDuration : 7);
}

// About ten coins for each second of flight, cut to whole coins: 7 s gives 7 + 63 = 70, and 7.5 s
// gives 7.5 + 67, cut to 74.
int UpperCoinsScript::TrailLength(float flytime) {
  return static_cast<int>(std::trunc(flytime + std::trunc(9.0f * flytime)));
}

float UpperCoinsScript::getCoinXPos(float pos) {
  GameManager* gm = GameManager::Instance();
  if (!gm) return pos;
  // Takes any x other than 0 for a side lane, so it relies on the middle lane lying at x 0.
  if (pos != 0) return gm->lanePositions[1];
  return trail_.Range(0, 2) == 1 ? gm->lanePositions[2] : gm->lanePositions[0];
}

eng::Sequence UpperCoinsScript::CreateJetpackCoins() {
  // The sequence belongs to the caller's component; this one may go first at a scene unload.
  eng::Ref<UpperCoinsScript> self(this);
  GameManager* gm = GameManager::Instance();
  PlayerScript* runner = PlayerScript::instance();
  if (!gm || !runner) co_return;
  if (BlockManager* blocks = BlockManager::instance()) trail_ = blocks->track().NextFlight();
  const int n = TrailLength(flytime);
  gm->numberOfUpperCoins = n;
  // Held to 0 to 2, since the lane is used as an index just below.
  const int lane = runner->currentLane < 0 ? 0 : (runner->currentLane > 2 ? 2 : runner->currentLane);
  float x = gm->lanePositions[static_cast<size_t>(lane)];
  double z = runner->object().position().z + kTrailLead;
  const double gap = gm->gapBetweenCoins;
  const double y = Settings().flightCeiling;
  for (int count = 0; count < n;) {
    // Looked up again after each wait, because this component may have gone in the meantime.
    UpperCoinsScript* me = self.get();
    if (!me) co_return;
    count += 1;
    // The change comes before placing, so coins 1 to 9 lie in the runner's lane and 10 to 19 in
    // the next.
    if (count % 10 == 0) x = me->getCoinXPos(x);
    z += gap;
    eng::ObjectId coinId = runner_track::TakeCoin();
    if (eng::SceneObject* coin = me->world().Get(coinId)) {
      coin->SetPosition({x, y, z});
      coin->SetActive(true);
      const CoinScript* script = coin->Get<CoinScript>();
      me->UpperCoinList.push_back(coinId);
      me->placedGeneration_.push_back(script ? script->timesSwitchedOff : 0);
    }
    co_await eng::WaitSeconds(kPlaceInterval);
  }
}

void UpperCoinsScript::ResetCoins() { Invoke(kResetOp, kResetDelay); }

void UpperCoinsScript::Reset() {
  for (size_t i = 0; i < UpperCoinList.size(); ++i) {
    eng::SceneObject* coin = UpperCoinList[i].get();
    if (!coin) continue;
    const CoinScript* script = coin->Get<CoinScript>();
    // A changed count means the coin has left the trail and may be in use elsewhere, so switching
    // it off would take it from there. A coin without a CoinScript counts as still in the trail.
    const bool reused = script && i < placedGeneration_.size() && script->timesSwitchedOff != placedGeneration_[i];
    if (!reused) coin->SetActive(false);
  }
  UpperCoinList.clear();
  placedGeneration_.clear();
}

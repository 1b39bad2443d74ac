#include "game/menus/GameOverPannel.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "game/ads/AdsHandler.h"
#include "game/ads/CustomAnalytics.h"
#include "game/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/RunCarryOver.h"
#include "game/menus/GamePlayGUI.h"
#include "game/menus/MenuManager.h"
#include "game/menus/RatePrompt.h"
#include "game/menus/ReviveOffer.h"
#include "game/menus/RunResults.h"
#include "game/missions/MissionRules.h"
#include "game/save/GameStats.h"
#include "game/settings/GameSettings.h"

namespace {
const eng::Name kGameOverPannelFunc("gameOverPannelFunc");

// Null when there is no GameManager or it has no stats yet. Callers then show 0 or skip the
// payment.
GameStats* Stats() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->gameStats.get() : nullptr;
}

void SetText(const eng::Ref<eng::Text>& ref, int value) {
  if (eng::Text* t = ref.get()) t->SetNumber(value);
}

// Score bands and their events: the first band whose upper bound the score stays below.
struct DistanceBand {
  int below;
  const char* event;
};
// Must stay in ascending order, because DistanceEvent takes the first bound above the score.
constexpr DistanceBand kDistanceBands[] = {
    {300, "Above_Meter_300"},     {500, "Above_Meter_500"},     {1000, "Above_1000_Meter"},
    {1500, "Above_1500_Meter"},   {2000, "Above_2000_Meter"},   {2500, "Above_2500_Meter"},
    {3000, "Above_3000_Meter"},   {4000, "Above_4000_Meter"},   {5000, "Above_5000_Meter"},
    {8000, "Above_8000_Meter"},   {10000, "Above_10000_Meter"}, {15000, "Above_15000_Meter"},
    {20000, "Above_20000_Meter"}, {22000, "Above_22000_Meter"}, {24000, "Above_24000_Meter"},
    {26000, "Above_26000_Meter"}, {28000, "Above_28000_Meter"},
};
}  // namespace

// The bound itself belongs to the next band: 299 gives "Above_Meter_300", 300 gives
// "Above_Meter_500", and 28000 or more falls through to the last name.
const char* GameOverPannel::DistanceEvent(int score) {
  for (const DistanceBand& b : kDistanceBands)
    if (score < b.below) return b.event;
  return "Above_30000_Meter";
}

GameOverPannel::GameOverPannel() {
  RegisterOp("GameOverCallBack", [this] { GameOverCallBack(); });
  RegisterOp("disableAdsPopUp", [this] { disableAdsPopUp(); });
  RegisterOp("AdsFuncationality", [this] { AdsFuncationality(); });
  RegisterOp(kGameOverPannelFunc, [this] { gameOverPannelFunc(); });
}

ReviveOffer* GameOverPannel::offer() const { return object().Get<ReviveOffer>(); }
RunResults* GameOverPannel::results() const { return object().Get<RunResults>(); }
RatePrompt* GameOverPannel::rating() const { return object().Get<RatePrompt>(); }

bool GameOverPannel::reviveOfferOpen() const {
  const ReviveOffer* o = offer();
  return o && o->open();
}

bool GameOverPannel::leaving() const {
  const RunResults* r = results();
  return r && r->leaving();
}

void GameOverPannel::Begin() {
  if (AdsHandler* ads = AdsHandler::Instance()) {
    ads->ShowBannerBottomLeft();
    ads->ShowBannerBottomCenter();
  }
  // The engine draws every canvas as a screen overlay already.
  GamePlayGUI* gui = GamePlayGUI::Instance();
  GameStats* stats = Stats();
  const int score = gui ? gui->score : 0;
  SetText(scoreText, score);
  if (gui) {
    // The double-reward offer taken before this run is paid by this game over, and only by it.
    if (GameManager::isRewarded2xEnabled) {
      GameManager::isRewarded2xEnabled = false;
      gui->coinsCollected *= 2;
    }
    // During the run the balance got one per coin; the multipliers and the offer are paid now, so
    // the results show what the run paid.
    if (stats && gui->coinsCollected > gui->coinsBanked) {
      stats->AddCoins(int64_t{gui->coinsCollected} - gui->coinsBanked);
      gui->coinsBanked = gui->coinsCollected;
    }
  }
  const int coins = gui ? gui->coinsCollected : 0;
  SetText(coinText, coins);
  if (RunResults* r = results())
    for (auto& t : r->coinsNumber) SetText(t, coins);
  GameOverCallBack();
  GameManager* gm = GameManager::Instance();
  mission_rules::CheckRunEnd(world().prefs(), score, coins, gm ? gm->missionEightCounter : 0);
}

void GameOverPannel::GameOverCallBack() {
  GamePlayGUI* gui = GamePlayGUI::Instance();
  const int score = gui ? gui->score : 0;
  CustomAnalytics::logDesignEvent(DistanceEvent(score));
  RunResults* r = results();
  if (r) r->Coin2XBtn.SetActive(true);
  int price = 0;
  if (RunCarryOver* keep = RunCarryOver::Instance()) {
    keep->rateUsCounter += 1;
    // Doubles at every game over of a run, up to the cap, so it never wraps.
    const int cap = std::max(1, Settings().revivePriceCap);
    keep->revivePrice = keep->revivePrice >= cap / 2 ? cap : keep->revivePrice * 2;
    price = keep->revivePrice;
  }
  // The rate prompt never covers the revive offer: when it is due it waits for the countdown.
  if (ReviveOffer* o = offer()) o->Open(price);
  if (r) r->Hide();
  if (RatePrompt* p = rating()) p->rateUsPop.SetActive(false);
  if (gui) gui->oneTimeShowHighScoreText = false;
  GameStats* stats = Stats();
  if (stats && score > stats->HighScore()) stats->SetHighScore(score);
}

void GameOverPannel::OfferEnded() {
  AdsFuncationality();
  GamePlayGUI* gui = GamePlayGUI::Instance();
  GameStats* stats = Stats();
  const int score = gui ? gui->score : 0;
  if (!stats || score < stats->HighScore()) {
    ShowResults();
    RunCarryOver* keep = RunCarryOver::Instance();
    if (keep && keep->rateUsCounter >= kRateEvery) AskRating();
    return;
  }
  // A new best (or a tie): the high-score screen, its clip over the dipped music.
  if (ReviveOffer* o = offer()) o->Hide();
  if (MenuManager* m = MenuManager::Instance()) m->PushMenu(ScreenState::HighScorePanel);
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->SetMusicVolume(kHighScoreMusicVolume);
    sound->Play_OneShot(sound->_highScoreSound);
  }
  Invoke(kGameOverPannelFunc, kHighScoreSeconds);
}

void GameOverPannel::ShowResults() {
  if (ReviveOffer* o = offer()) o->Hide();
  if (RunResults* r = results()) r->Show();
}

void GameOverPannel::AskRating() {
  if (RunCarryOver* keep = RunCarryOver::Instance()) keep->rateUsCounter = 0;
  if (RatePrompt* p = rating()) p->Ask();
}

void GameOverPannel::gameOverPannelFunc() {
  // Pops only while the high-score screen is on top; otherwise the pop would take away some other
  // screen.
  if (MenuManager* m = MenuManager::Instance())
    if (GameManager* gm = GameManager::Instance(); gm && gm->currentState == ScreenState::HighScorePanel) m->PopMenu();
  // The high-score screen restores the camera itself when it closes; this covers a screen that is
  // already gone.
  if (GamePlayManager* gpm = GamePlayManager::Instance())
    if (auto* cam = gpm->mainCamera.Get<eng::Camera>()) cam->cullingMask = eng::kAllLayers;
  if (SoundManager* sound = SoundManager::Instance()) sound->SetMusicVolume(1);
  ShowResults();
  // After a new best the prompt is asked (until the player has said yes once).
  AskRating();
}

void GameOverPannel::disableAdsPopUp() { videoAdsPopUp.SetActive(false); }

void GameOverPannel::AdsFuncationality() {
  if (AdsHandler* ads = AdsHandler::Instance()) {
    ads->ShowInterstitialAds();
    ads->ShowBannerBottomCenter();
  }
}

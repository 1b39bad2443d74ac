/*
 * Chooses which configured ad adapter to show for a game state and passes finished rewarded videos
 * on to the game. Init claims the single instance and resets the shared static state; Begin then
 * copies the configured lists, sorts them by priority and starts the networks. Adapters report
 * back through SetInterstitialAdReady and SetBannerAdFailed, and a show request takes the first
 * ready entry matching the current state. Opened and closed reports keep a count that holds scaled
 * time while a full-screen ad is up. Completed rewards are routed by GameManager::rewardMode to a
 * screen operation or to the RewardedVideo panel.
 */
#include "game/ads/AdsManager.h"

#include "game/ads/RemoteValues.h"
#include "game/ads/RewardedVideo.h"
#include "game/flow/GameManager.h"
#include "game/menus/RunResults.h"
#include "game/menus/HudController.h"
#include "game/menus/MainMenuScreen.h"

// Working copies filled by Begin. The order after sorting matters: interstitials are tried from
// the front, and a failed banner hands over to the entry behind it.
AdsManager::AdList AdsManager::bannerAds;
AdsManager::AdList AdsManager::interstitialAds;
eBannerAdPosition AdsManager::bannerAdGravity = eBannerAdPosition::BOTTOM;
eGameStates AdsManager::gameState = eGameStates::NONE;
eGameStates AdsManager::lastGameState = eGameStates::NONE;
// Names a network rather than an entry, so showing and hiding act on the first live banner entry
// of that network.
eAdsNetwork AdsManager::activeBannerAd = eAdsNetwork::NONE;
bool AdsManager::isdebugEnabled = false;
eng::InstanceCache<AdsManager> AdsManager::instance_;
// Full-screen ads reported open and not yet closed.
int AdsManager::fullScreenOpen_ = 0;
// Real time of the latest ShowAd request; negative before any request and again once an ad has
// opened.
double AdsManager::showAskedAt_ = -1;

namespace {
const std::string kPrefix = "AdsManagerX >> ";
}  // namespace

AdsManager::AdsManager() {
  RegisterOp("ShowAds", [] { ShowAds(); });
  RegisterOp("ShowInterstitialAd", [] { ShowInterstitialAd(); });
  RegisterOp("ShowBannerAd", [] { ShowBannerAd(); });
  RegisterOp("HideBannerAd", [] { HideBannerAd(); });
  RegisterOp("onRewardedVideoCompleted", [this] { onRewardedVideoCompleted(); });
}

// May run before the manager's own Init, so a manager found by searching is kept alive here just
// as Init would do it.
AdsManager* AdsManager::instance() {
  if (AdsManager* live = instance_.get()) return live;
  AdsManager* found = instance_.Find();
  if (found) found->world().KeepAlive(found->objectId());
  return found;
}

void AdsManager::Init() {
  isdebugEnabled = showDebugLogs;
  if (!instance_) {
    instance_ = this;
    world().KeepAlive(objectId());
    // A new application run: nothing has been requested yet.
    gameState = lastGameState = eGameStates::NONE;
    fullScreenOpen_ = 0;
    showAskedAt_ = -1;
    activeBannerAd = eAdsNetwork::NONE;
    bannerAds.clear();
    interstitialAds.clear();
  } else if (instance_.get() != this) {
    // A second manager removes its own object and leaves the first one's lists, state and counters
    // untouched.
    world().Destroy(objectId());
  }
}

void AdsManager::Begin() {
  bannerAds = androidBannerAds;
  interstitialAds = androidInterstitialAds;
  bannerAdGravity = bannerAdPosition;
  isdebugEnabled = showDebugLogs;
  // Sorting has to come before InitializeNetworks, which starts only the banner at the front.
  SortByPriority(bannerAds);
  SortByPriority(interstitialAds);
  InitializeNetworks();
}

void AdsManager::SortByPriority(AdList& list) {
  if (list.size() < 2) return;
  // Bubble passes with a strict comparison: equal priorities keep their configured order. An
  // adapter that is gone sorts last.
  auto priority = [](const eng::Ref<BaseAdNetwork>& r) {
    BaseAdNetwork* a = r.get();
    return a ? a->configuration.adPriority : INT32_MAX;
  };
  // The lowest number goes first. Priorities 3, 1, 2 become 1, 3, 2 at j = 1 and 1, 2, 3 at j = 2;
  // the remaining passes change nothing.
  for (size_t pass = 0; pass < list.size(); ++pass)
    for (size_t j = 1; j < list.size(); ++j)
      if (priority(list[j]) < priority(list[j - 1])) std::swap(list[j], list[j - 1]);
}

void AdsManager::InitializeNetworks() {
  LogDebug("Initializing Ads!");
  // Only the first banner adapter is started; later ones wait until SetBannerAdFailed reaches
  // them. Interstitial adapters are all started, since each may serve a different game state.
  if (!bannerAds.empty()) {
    if (BaseAdNetwork* first = bannerAds.front().get()) {
      first->InitNetwork();
      activeBannerAd = first->GetAdNetworkInfo();
    }
  }
  for (const auto& entry : interstitialAds) {
    BaseAdNetwork* a = entry.get();
    if (!a) continue;
    LogDebug(std::string("Initializing Interstitial Ads of ") + GetAdNetworkName(a->GetAdNetworkInfo()));
    a->InitNetwork();
  }
}

// The state is stored before the request and stays stored even if no ad is shown, so a later
// ShowAds operation, which takes no argument, asks for this same state.
void AdsManager::ShowGameStateAd(eGameStates state) {
  LogDebug(std::string("ShowGameStateAd called for State = ") + GameStateEnumName(state));
  lastGameState = gameState;
  gameState = state;
  ShowAds();
}

void AdsManager::ShowAds() { ShowInterstitialAd(); }

// Does not look at the AdDelay pacing, so a true answer can still be followed by an interstitial
// request that shows nothing.
bool AdsManager::HasReadyAd(eGameStates state) {
  for (const auto& entry : interstitialAds)
    if (const BaseAdNetwork* a = entry.get(); a && a->configuration.showThisAdAt == state && a->configuration.adReady)
      return true;
  return false;
}

void AdsManager::ShowInterstitialAd() {
  LogDebug(std::string("ShowInterstitialAd called for State = ") + GameStateEnumName(gameState));
  for (const auto& entry : interstitialAds) {
    BaseAdNetwork* a = entry.get();
    // At most one ad is shown per request: the first live entry in priority order that matches the
    // state and is ready.
    if (!a || a->configuration.showThisAdAt != gameState || !a->configuration.adReady) continue;
    // Interstitials keep the remote "AdDelay" apart from the last full-screen ad; a paced request
    // shows nothing and keeps the ad for a later one.
    if (a->configuration.adType == eAdsType::INTERSTITIAL) {
      RemoteValues* remote = RemoteValues::Instance();
      if (remote && !remote->isDelayCompleteForAds()) {
        LogDebug(std::string("ShowInterstitialAd paced by AdDelay for State = ") + GameStateEnumName(gameState));
        // Returns instead of trying the next entry, so a paced interstitial also keeps
        // lower-priority ads for this state from showing. Without a RemoteValues instance there is
        // no pacing.
        return;
      }
    }
    a->ShowAd();
    // Real time keeps counting when scaled time is held, which lets FullScreenAdBusy measure its
    // wait.
    if (eng::World* w = eng::World::CurrentOrNull()) showAskedAt_ = w->time().realTime;
    LogDebug(std::string("ShowInterstitialAd ") + GetAdNetworkName(a->GetAdNetworkInfo()) + " " +
             GetAdTypeName(a->configuration.adType) + " showing for State = " + GetGameStateName(gameState));
    // The ad is used up; this entry is passed over until SetInterstitialAdReady marks it again.
    a->configuration.adReady = false;
    return;
  }
  LogDebug(std::string("ShowInterstitialAd Ad not ready for State = ") + GameStateEnumName(gameState));
}

// Several entries can share a state and network, so the reporting adapter itself is preferred and
// the first match is the fallback. With matches at 0 and 2, a report from the adapter at 2 gives
// 2, while a null `from` gives 0. No match gives -1.
int AdsManager::FindEntry(const AdList& list, eGameStates state, eAdsNetwork network, const BaseAdNetwork* from) {
  int first = -1;
  for (size_t i = 0; i < list.size(); ++i) {
    BaseAdNetwork* a = list[i].get();
    if (!a || a->configuration.showThisAdAt != state || a->GetAdNetworkInfo() != network) continue;
    if (a == from) return static_cast<int>(i);
    if (first < 0) first = static_cast<int>(i);
  }
  return first;
}

void AdsManager::SetInterstitialAdReady(eGameStates state, eAdsNetwork network) {
  SetInterstitialAdReady(state, network, nullptr);
}

void AdsManager::SetInterstitialAdReady(eGameStates state, eAdsNetwork network, const BaseAdNetwork* from) {
  int i = FindEntry(interstitialAds, state, network, from);
  if (i < 0) return;
  BaseAdNetwork* a = interstitialAds[static_cast<size_t>(i)].get();
  LogDebug(std::string("InterstitialAdReady of ") + GetAdNetworkName(network) + " " +
           GetAdTypeName(a->configuration.adType) + " for State = " + GetGameStateName(state));
  a->configuration.adReady = true;
}

void AdsManager::SetBannerAdFailed(eGameStates state, eAdsNetwork network) { SetBannerAdFailed(state, network, nullptr); }

void AdsManager::SetBannerAdFailed(eGameStates state, eAdsNetwork network, const BaseAdNetwork* from) {
  int found = FindEntry(bannerAds, state, network, from);
  if (found < 0) return;
  const size_t i = static_cast<size_t>(found);
  BaseAdNetwork* a = bannerAds[i].get();
  LogDebug(std::string("BannerAdFailed of ") + GetAdNetworkName(network) + " " + GetAdTypeName(a->configuration.adType) +
           " for State = " + GetGameStateName(state));
  a->configuration.adFailedToLoad = true;
  // Falls over to the next entry in priority order: a failure at index 0 of 3 starts index 1. The
  // last entry has no successor, so the active network then stays as it is.
  if (i + 1 < bannerAds.size()) {
    if (BaseAdNetwork* next = bannerAds[i + 1].get()) {
      next->InitNetwork();
      activeBannerAd = next->GetAdNetworkInfo();
    }
  }
}

void AdsManager::HideBannerAd() {
  LogDebug(std::string("HideBannerAd called for Ad Network = ") + GetAdNetworkName(activeBannerAd));
  for (const auto& entry : bannerAds) {
    BaseAdNetwork* a = entry.get();
    if (!a || a->GetAdNetworkInfo() != activeBannerAd) continue;
    a->HideAd();
    LogDebug(std::string("HideBannerAd hidding") + GetAdNetworkName(activeBannerAd) + " " +
             GetAdTypeName(a->configuration.adType));
    return;
  }
}

// Applies the same test as HasReadyAd; a change to one rule belongs in both.
bool AdsManager::IsReady(eGameStates state) {
  for (const auto& ref : interstitialAds) {
    const BaseAdNetwork* entry = ref.get();
    if (entry && entry->configuration.showThisAdAt == state && entry->configuration.adReady) return true;
  }
  return false;
}

void AdsManager::FullScreenAdOpened() {
  fullScreenOpen_ += 1;
  // The open count now reports the ad as busy, so the wait for it to open ends here.
  showAskedAt_ = -1;
  if (eng::World* w = eng::World::CurrentOrNull()) w->HoldScaledTime(true);
}

void AdsManager::FullScreenAdClosed() {
  if (RemoteValues* remote = RemoteValues::Instance()) remote->setTime1ForAds();
  // Stops at 0, so a close without a matching open cannot make the count negative and cancel out
  // the next open.
  if (fullScreenOpen_ > 0) fullScreenOpen_ -= 1;
  // With two ads overlapping, the count goes 2, 1, 0 and scaled time is released only at the
  // second close.
  if (fullScreenOpen_ == 0)
    if (eng::World* w = eng::World::CurrentOrNull()) w->HoldScaledTime(false);
}

bool AdsManager::FullScreenAdBusy() {
  if (fullScreenOpen_ > 0) return true;
  eng::World* w = eng::World::CurrentOrNull();
  // Covers the gap between asking for an ad and its opening. The limit of kOpenWaitSeconds keeps
  // an ad that never opens from counting as busy for good.
  return w && showAskedAt_ >= 0 && w->time().realTime - showAskedAt_ < kOpenWaitSeconds;
}

void AdsManager::ShowBannerAd() {
  LogDebug(std::string("ShowBannerAd called for Ad Network = ") + GetAdNetworkName(activeBannerAd));
  BaseAdNetwork* found = nullptr;
  for (const auto& entry : bannerAds)
    if (BaseAdNetwork* a = entry.get(); a && a->GetAdNetworkInfo() == activeBannerAd) {
      found = a;
      break;
    }
  if (!found) return;
  // HideBannerAd searches the same way, so it hides the very entry that is shown again next.
  HideBannerAd();
  found->ShowAd();
  LogDebug(std::string("ShowBannerAd Showing") + GetAdNetworkName(activeBannerAd) + " " +
           GetAdTypeName(found->configuration.adType));
}

// Calls the operation by name on whichever screen of this type exists. An absent screen is passed
// over silently, which lets a caller try several in turn; a present screen lacking the operation
// is logged.
template <class Screen>
void AdsManager::CallScreen(const char* screenName, eng::Name op) {
  eng::World* w = eng::World::CurrentOrNull();
  Screen* screen = w ? w->FindComponent<Screen>() : nullptr;
  if (!screen) return;  // that screen is not up: nothing to continue there
  if (!screen->HasOp(op)) {
    eng::Log::Warning(std::string("Ads: reward for ") + screenName + "." + op.str() + " skipped, the screen has no such operation");
    return;
  }
  screen->CallOp(op);
}

void AdsManager::onRewardedVideoCompleted() {
  static const eng::Name kRewardAfterVideo(MainMenuScreen::kRewardAfterVideo);
  static const eng::Name kMenuNoButtonClicked(MainMenuScreen::kOnNoButtonClicked);
  static const eng::Name kGameOverNoButtonClicked(RunResults::kOnNoButtonClicked);
  static const eng::Name kHudNoButtonClicked(HudController::kOnNoButtonClicked);
  // Read once, so an operation that changes rewardMode while it runs cannot make a later branch
  // grant a second reward.
  const GameManager::RewardMode mode = GameManager::rewardMode;
  if (mode == GameManager::RewardMode::FreeCoins) {
    world().SetTimeScale(1);
    if (!world().FindComponent<MainMenuScreen>())
      eng::Log::Warning("Ads: free coins reward has no main menu to go to");
    CallScreen<MainMenuScreen>("MainMenuScreen", kRewardAfterVideo);
  }
  if (mode == GameManager::RewardMode::DoubleNextRun) {
    // Set before the screens are called, so whatever their operations start already sees the
    // doubled run. All three screens are tried, and only those present respond.
    GameManager::isRewarded2xEnabled = true;
    CallScreen<MainMenuScreen>("MainMenuScreen", kMenuNoButtonClicked);
    CallScreen<RunResults>("RunResults", kGameOverNoButtonClicked);
    CallScreen<HudController>("HudController", kHudNoButtonClicked);
  }
  if (mode == GameManager::RewardMode::Revive || mode == GameManager::RewardMode::DoubleRunCoins) {
    // The panel hides itself after each reward; it is found hidden too.
    if (RewardedVideo* panel = RewardedVideo::Instance())
      panel->RewardUser();
    else
      eng::Log::Warning("Ads: reward skipped, no rewarded-video panel in the scene");
  }
}

// A network without a case, NONE included, reads as "Dummy" in the log.
const char* AdsManager::GetAdNetworkName(eAdsNetwork n) {
  switch (n) {
    case eAdsNetwork::ADMOB: return "AdMob";
    case eAdsNetwork::CHARTBOOST: return "Chartboost";
    case eAdsNetwork::HEYZAP: return "HeyZap";
    case eAdsNetwork::APPLOVIN: return "Applovin";
    case eAdsNetwork::REVMOB: return "Revmob";
    case eAdsNetwork::UNITYADS: return "UnityAds";
    case eAdsNetwork::FACEBOOK: return "Facebook";
    default: return "Dummy";
  }
}

const char* AdsManager::GetAdTypeName(eAdsType t) {
  switch (t) {
    case eAdsType::BANNER: return "Banner Ad";
    case eAdsType::INTERSTITIAL: return "Interstitial Ad";
    case eAdsType::VIDEO: return "Video Ad";
    default: return "Dummy";
  }
}

const char* AdsManager::GetGameStateName(eGameStates s) {
  switch (s) {
    case eGameStates::MAINMENU: return "Main Menu";
    case eGameStates::GAMEPLAY: return "Game Play";
    case eGameStates::GAMEOVER: return "Game Over";
    case eGameStates::INCENTIVE: return "Incentive";
    default: return "Dummy";
  }
}

// Callers build their message before this test, so turning logging off saves the output but not
// the string work.
void AdsManager::LogDebug(const std::string& message) {
  if (isdebugEnabled) eng::Log::Info(kPrefix + message);
}

void AdsManager::LogErrorDebug(const std::string& message) {
  if (isdebugEnabled) eng::Log::Error(kPrefix + message);
}

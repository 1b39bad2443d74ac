/*
 * Drives one configured ad unit through its whole life on the platform's ad network, with the ad
 * type choosing the branch in each step. InitNetwork creates or fetches the ad, subscribes and
 * starts a hidden load, and has to run before ShowAd has anything to show. From then on events
 * drive the work: the subscription leads to OnEvent, which reports readiness or failure to
 * AdsManager, stops and restarts game time around full-screen ads, and loads the next ad after a
 * close. Failed full-screen loads go through RetryLater and Retry, which share a growing wait and
 * a pending flag.
 */
#include "game/ads/AdmobMethods.h"

#include <algorithm>

#include "game/ads/AdsManager.h"
#include "game/ads/PrivacyChoice.h"

namespace {

// The SDK's completion callback: created once, does nothing.
const std::function<void()>& InitDone() {
  static const std::function<void()> done = [] {};
  return done;
}

// Always logs whatever the debug setting is, while Debug goes through AdsManager::LogDebug and is
// silent when that flag is off. A Debug line carries both prefixes: "AdsManagerX >> AdMob >>
// ShowAd Banner".
void Always(const std::string& line) { eng::Log::Info(line); }
void Debug(const std::string& line) { AdsManager::LogDebug(std::string(AdmobMethods::AD_TAG) + line); }

}  // namespace

eng::AdNetwork* AdmobMethods::Network() const {
  eng::AdNetwork* net = world().services().ads;
  if (!net) eng::Log::Warning(std::string(AD_TAG) + "no ad network on this platform");
  return net;
}

// The token is read and written: a non-zero one is an earlier listener on the same ad, removed
// first so that a repeated InitNetwork doesn't get each event twice. Zero means there is nothing
// to remove.
void AdmobMethods::Subscribe(eng::AdHandle ad, uint32_t& token) {
  eng::AdNetwork* net = world().services().ads;
  if (!net || !ad) return;
  if (token) net->Unsubscribe(ad, token);
  // The listener holds a Ref instead of a plain `this`, so an event that arrives after the adapter
  // is gone finds null and is dropped.
  eng::Ref<AdmobMethods> self(this);
  token = net->Subscribe(ad, [self](const eng::AdEvent& e) {
    if (AdmobMethods* a = self.get()) a->OnEvent(e);
  });
}

void AdmobMethods::CreateInterstitial(eng::AdNetwork& net) {
  if (interstitial_) net.Destroy(interstitial_);
  // Zeroing must come before Subscribe, which would otherwise try to remove the old ad's token
  // from the new ad.
  interstitialToken_ = 0;  // a destroyed ad drops its listeners
  interstitial_ = net.CreateInterstitial(id);
  Subscribe(interstitial_, interstitialToken_);
  // The load starts after Subscribe so that its Loaded or FailedToLoad event has a listener.
  net.Load(interstitial_, {}, PrivacyChoice::AdRequestNow());
}

void AdmobMethods::InitNetwork() {
  id = androidID;
  eng::AdNetwork* net = Network();
  if (!net) return;
  net->Initialize(InitDone());
  // The gravity is read when the banner is created, so AdsManager::Begin sets it before it
  // initializes the adapters. Every value other than BOTTOM gives the top left.
  eng::AdPosition position = AdsManager::bannerAdGravity == eBannerAdPosition::BOTTOM ? eng::AdPosition::Bottom
                                                                                       : eng::AdPosition::TopLeft;
  switch (configuration.adType) {
    case eAdsType::BANNER:
      Debug("InitNetwork Banner");
      if (bannerView_) net->Destroy(bannerView_);
      bannerToken_ = 0;
      bannerView_ = net->CreateBanner(id, eng::AdSize{280, 50}, position);
      Subscribe(bannerView_, bannerToken_);
      net->Load(bannerView_, {}, PrivacyChoice::AdRequestNow());
      // Hidden at once, so a finished load doesn't put the banner on screen before ShowAd.
      net->Hide(bannerView_);
      break;
    case eAdsType::VIDEO:
      Debug("InitNetwork Video");
      // This handle is fetched, not created, so the old token is kept and Subscribe uses it to
      // drop the previous listener.
      rewardBasedVideo_ = net->RewardedVideo();
      Subscribe(rewardBasedVideo_, videoToken_);
      net->Load(rewardBasedVideo_, id, PrivacyChoice::AdRequestNow());
      break;
    case eAdsType::INTERSTITIAL:
      Debug("InitNetwork Interstitial");
      CreateInterstitial(*net);
      break;
    case eAdsType::NATIVEADS:
      break;
  }
}

void AdmobMethods::ShowAd() {
  eng::AdNetwork* net = Network();
  if (!net) return;
  switch (configuration.adType) {
    case eAdsType::BANNER:
      Debug("ShowAd Banner");
      if (bannerView_) net->Show(bannerView_);
      break;
    case eAdsType::VIDEO:
      Debug("ShowAd Video");
      if (rewardBasedVideo_) net->Show(rewardBasedVideo_);
      break;
    case eAdsType::INTERSTITIAL:
      Debug("ShowAd Interstitial");
      // An interstitial that is still loading is skipped without a log line of its own.
      if (interstitial_ && net->IsLoaded(interstitial_)) net->Show(interstitial_);
      break;
    case eAdsType::NATIVEADS:
      break;
  }
}

// Hiding acts on banners alone; for the full-screen types it leaves at most a log line.
void AdmobMethods::HideAd() {
  switch (configuration.adType) {
    case eAdsType::BANNER:
      Debug("HideAd Banner");
      if (eng::AdNetwork* net = Network(); net && bannerView_) net->Hide(bannerView_);
      break;
    case eAdsType::VIDEO:
      Debug("HideAd Video");
      break;
    case eAdsType::INTERSTITIAL:
      Debug("HideAd Interstitial");
      break;
    case eAdsType::NATIVEADS:
      break;
  }
}

// One retry is pending at a time, and a failure reported meanwhile neither starts another nor
// lengthens the wait. Failures in a row wait 2, 4, 8, 16, 32, 64 and then 64 seconds again, until
// a Loaded event sets the wait back to 2.
void AdmobMethods::RetryLater() {
  if (retrying_) return;
  retrying_ = true;
  const double wait = retrySeconds_;
  retrySeconds_ = std::min(retrySeconds_ * 2, kMaxRetrySeconds);
  Always(std::string(AD_TAG) + "load failed; trying again in " + std::to_string(static_cast<int>(wait)) + " s");
  StartSequence(Retry(wait));
}

eng::Sequence AdmobMethods::Retry(double seconds) {
  // Real seconds keep counting while a full-screen ad holds the game's scaled time.
  co_await eng::WaitRealSeconds(seconds);
  // Cleared before the new load, so that a failure of this load can schedule the next retry.
  retrying_ = false;
  eng::AdNetwork* net = Network();
  if (!net) co_return;
  if (configuration.adType == eAdsType::VIDEO && rewardBasedVideo_) net->Load(rewardBasedVideo_, id, PrivacyChoice::AdRequestNow());
  // An interstitial is replaced by a new ad, whereas the shared video above is loaded again on the
  // same handle.
  if (configuration.adType == eAdsType::INTERSTITIAL) CreateInterstitial(*net);
}

void AdmobMethods::Destroyed() {
  eng::AdNetwork* net = world().services().ads;
  if (!net) return;
  if (bannerView_) net->Destroy(bannerView_);
  if (interstitial_) net->Destroy(interstitial_);
  // The rewarded video is shared and outlives the adapter; only our listener goes.
  if (rewardBasedVideo_ && videoToken_) net->Unsubscribe(rewardBasedVideo_, videoToken_);
  // With the handles at zero, later calls stop at their handle checks instead of using ads that
  // were given up.
  bannerView_ = interstitial_ = rewardBasedVideo_ = 0;
}

void AdmobMethods::RewardUser() {
  if (AdsManager* manager = AdsManager::instance())
    manager->onRewardedVideoCompleted();
  else
    eng::Log::Warning(std::string(AD_TAG) + "reward earned but there is no ad manager to pay it");
}

// Events are routed by the configured type, not by the ad they came from, so the type must stay
// the same after InitNetwork.
void AdmobMethods::OnEvent(const eng::AdEvent& e) {
  switch (configuration.adType) {
    case eAdsType::BANNER: OnBannerEvent(e); break;
    case eAdsType::INTERSTITIAL: OnInterstitialEvent(e); break;
    case eAdsType::VIDEO: OnVideoEvent(e); break;
    case eAdsType::NATIVEADS: break;
  }
}

void AdmobMethods::OnBannerEvent(const eng::AdEvent& e) {
  using T = eng::AdEventType;
  switch (e.type) {
    case T::Loaded: Always("HandleAdLoaded event received."); break;
    case T::Opening: Always("HandleAdOpened event received"); break;
    case T::FailedToLoad:
      Debug("Banner Failed to load: " + e.message);
      // A failed banner isn't retried here; the manager moves on to the next banner entry in its
      // list.
      AdsManager::SetBannerAdFailed(configuration.showThisAdAt, adNetwork, this);
      break;
    case T::LeftApplication: Debug("BannerAdLeftApplication event received."); break;
    default: break;
  }
}

void AdmobMethods::OnInterstitialEvent(const eng::AdEvent& e) {
  using T = eng::AdEventType;
  switch (e.type) {
    case T::Loaded:
      Debug("InterstitialAdLoaded event received.");
      retrySeconds_ = kFirstRetrySeconds;
      // This sets the adReady flag that ShowInterstitialAd looks for; without it the loaded ad
      // would never be picked.
      AdsManager::SetInterstitialAdReady(configuration.showThisAdAt, adNetwork, this);
      break;
    case T::FailedToLoad:
      Debug("Interstitial Failed to load: " + e.message);
      RetryLater();
      break;
    case T::Opening:
      Debug("InterstitialAdOpened event received.");
      AdsManager::FullScreenAdOpened();
      break;
    case T::Closed:
      Debug("InterstitialAdClosed event received.");
      AdsManager::FullScreenAdClosed();
      id = androidID;
      // A closed interstitial is destroyed and a new one starts loading straight away, to be ready
      // for the next request.
      if (eng::AdNetwork* net = Network()) CreateInterstitial(*net);
      break;
    case T::LeftApplication: Debug("InterstitialAdLeftApplication event received."); break;
    default: break;
  }
}

void AdmobMethods::OnVideoEvent(const eng::AdEvent& e) {
  using T = eng::AdEventType;
  switch (e.type) {
    case T::Loaded:
      Always("HandleRewardBasedVideoLoaded event received.");
      retrySeconds_ = kFirstRetrySeconds;
      AdsManager::SetInterstitialAdReady(configuration.showThisAdAt, adNetwork, this);
      break;
    case T::FailedToLoad:
      Always("HandleRewardBasedVideoFailedToLoad event received with message: " + e.message);
      RetryLater();
      break;
    case T::Opening:
      Always("HandleRewardBasedVideoOpened event received");
      AdsManager::FullScreenAdOpened();
      break;
    case T::Started: Always("HandleRewardBasedVideoStarted event received"); break;
    case T::Rewarded: {
      // std::to_string writes a double with six decimals, so 2.5 is logged as "2.500000", while 10
      // takes the integer path below.
      std::string amount = std::to_string(e.rewardAmount);
      // Whole amounts read as such: "10", not "10.000000".
      if (e.rewardAmount == static_cast<double>(static_cast<int64_t>(e.rewardAmount)))
        amount = std::to_string(static_cast<int64_t>(e.rewardAmount));
      Always("HandleRewardBasedVideoRewarded event received for " + amount + " " + e.rewardType);
      // The reward is paid on this event and not on Closed, so a video closed without it pays
      // nothing. The amount and type are just logged; the manager decides what is given.
      RewardUser();
      break;
    }
    case T::Closed:
      Always("HandleRewardBasedVideoClosed event received");
      AdsManager::FullScreenAdClosed();
      // The same handle is loaded again, so the listener from InitNetwork stays in place.
      if (eng::AdNetwork* net = Network(); net && rewardBasedVideo_) net->Load(rewardBasedVideo_, id, PrivacyChoice::AdRequestNow());
      break;
    case T::LeftApplication: Always("HandleRewardBasedVideoLeftApplication event received"); break;
  }
}

/*
 * Keeps one ad banner handle per fixed screen slot and turns named operations into calls on the
 * platform's AdNetwork. A show method checks that a network exists, drops the slot's old banner,
 * requests a new one that starts hidden, then reveals it; hiding keeps the handle, so the banner
 * lives until the next request or Destroyed. The big banner also depends on screen height, which
 * Tick watches after a screen asks for it. Interstitial and rewarded requests hold no state here
 * and pass to AdsManager as a game state.
 */
#include "game/ads/AdsHandler.h"

#include "game/ads/AdsManager.h"
#include "game/ads/ConsentKeys.h"
#include "game/ads/PrivacyChoice.h"
#include "game/ads/RemoteValues.h"

eng::InstanceCache<AdsHandler> AdsHandler::instance_;

AdsHandler::AdsHandler() {
  RegisterOp("ShowBannerTopLeft", [this] { ShowBannerTopLeft(); });
  RegisterOp("HideBannerTopLeft", [this] { HideBannerTopLeft(); });
  RegisterOp("ShowBannerTopRight", [this] { ShowBannerTopRight(); });
  RegisterOp("HideBannerTopRight", [this] { HideBannerTopRight(); });
  RegisterOp("ShowBannerBottomCenter", [this] { ShowBannerBottomCenter(); });
  RegisterOp("HideBannerBottomCenter", [this] { HideBannerBottomCenter(); });
  RegisterOp("ShowBannerBottomLeft", [this] { ShowBannerBottomLeft(); });
  RegisterOp("HideBannerBottomLeft", [this] { HideBannerBottomLeft(); });
  RegisterOp(kHideBannerAds, [this] { HideBannerAds(); });
  RegisterOp("ShowInterstitialAds", [this] { ShowInterstitialAds(); });
  RegisterOp("ShowRewardedAds", [this] { ShowRewardedAds(); });
}

AdsHandler* AdsHandler::Instance() { return instance_.Find(); }

// Overwrites any earlier handler, so after a scene brings its own, Instance() answers with the
// newer one.
void AdsHandler::Init() { instance_ = this; }

void AdsHandler::Begin() {
  static const std::function<void()> done = [] {};  // the SDK's completion callback, made once
  if (eng::AdNetwork* net = Network()) net->Initialize(done);
  // Remote values are fetched at every start once the privacy popup was confirmed (its OK starts
  // the first fetch), so a failed fetch is tried again at the next start; reads are served from
  // the cache until it answers.
  if (world().prefs().GetInt(consent_keys::kGdprEnable, 0) == 1)
    if (RemoteValues* remote = RemoteValues::Instance()) remote->Initialize();
}

void AdsHandler::Destroyed() {
  DestroyBanner(topLeft_);
  DestroyBanner(topRight_);
  DestroyBanner(bottomCenter_);
  DestroyBanner(bigBottomLeft_);
}

eng::AdNetwork* AdsHandler::Network() const { return world().services().ads; }

bool AdsHandler::NetworkFor(const char* op) const {
  if (Network()) return true;
  eng::Log::Info(std::string("Ads: ") + op + " skipped, no ad network");
  return false;
}

// Zeroes the slot even when the network is gone, so a stale handle is never shown or destroyed
// twice. An empty slot is left alone.
void AdsHandler::DestroyBanner(eng::AdHandle& slot) {
  if (!slot) return;
  if (eng::AdNetwork* net = Network()) net->Destroy(slot);
  slot = 0;
}

// Overwrites `slot` without releasing what it held, so callers must run DestroyBanner on it first.
// With no network the slot keeps its value.
void AdsHandler::Request(eng::AdHandle& slot, const std::string& unit, eng::AdSize size, eng::AdPosition position) {
  eng::AdNetwork* net = Network();
  if (!net) return;
  slot = net->CreateBanner(unit, size, position);
  net->Load(slot, {}, PrivacyChoice::AdRequestNow());
  // A requested banner stays hidden until Show, so calling a Request method by itself prepares an
  // ad without putting it on screen.
  net->Hide(slot);
}

void AdsHandler::Show(eng::AdHandle slot) {
  if (eng::AdNetwork* net = Network(); net && slot) net->Show(slot);
}

void AdsHandler::Hide(eng::AdHandle slot) {
  if (eng::AdNetwork* net = Network(); net && slot) net->Hide(slot);
}

// Without a RemoteValues instance the answer is no, the same as for a remote value other than 1.
bool AdsHandler::SharedSlotsAllowed() {
  RemoteValues* remote = RemoteValues::Instance();
  return remote && remote->getRemoteLong("ShowBanner") == 1;
}

void AdsHandler::RequestTopLeftBannerAd() {
  DestroyBanner(topLeft_);
  Request(topLeft_, bannerId1, {280, 50}, eng::AdPosition::TopLeft);
}

void AdsHandler::RequestTopRightBannerAd() {
  // Both slots use bannerId3, so requesting either one releases both and at most one banner of
  // that unit exists at a time.
  DestroyBanner(topRight_);
  DestroyBanner(bottomCenter_);
  Request(topRight_, bannerId3, {290, 60}, eng::AdPosition::TopRight);
}

void AdsHandler::RequestBottomCenterBannerAd() {
  DestroyBanner(topRight_);
  DestroyBanner(bottomCenter_);
  Request(bottomCenter_, bannerId3, {290, 60}, eng::AdPosition::BottomLeft);
}

void AdsHandler::RequestBottomLeftBannerAd() {
  DestroyBanner(bigBottomLeft_);
  Request(bigBottomLeft_, bannerId2, {300, 250}, eng::AdPosition::Top);
}

void AdsHandler::ShowBannerTopLeft() {
  if (!NetworkFor("ShowBannerTopLeft")) return;
  RequestTopLeftBannerAd();
  Show(topLeft_);
}

void AdsHandler::ShowBannerTopRight() {
  // Tested before anything is requested, so a refused show leaves the banner in the other shared
  // slot as it was.
  if (!SharedSlotsAllowed()) return;
  if (!NetworkFor("ShowBannerTopRight")) return;
  RequestTopRightBannerAd();
  Show(topRight_);
}

void AdsHandler::ShowBannerBottomCenter() {
  if (!SharedSlotsAllowed()) return;
  if (!NetworkFor("ShowBannerBottomCenter")) return;
  RequestBottomCenterBannerAd();
  Show(bottomCenter_);
}

void AdsHandler::ShowBannerBottomLeft() {
  if (!NetworkFor("ShowBannerBottomLeft")) return;
  // Recorded before the height test, so a request refused on a short screen is still remembered
  // and Tick can honour it once the screen is tall enough.
  bigWanted_ = true;
  bigFits_ = BigBannerFits(world().input().screenHeight());
  if (!bigFits_) {
    eng::Log::Info("Ads: the big banner is left out, the screen is too short to keep its slot clear");
    Hide(bigBottomLeft_);
    return;
  }
  RequestBottomLeftBannerAd();
  Show(bigBottomLeft_);
}

void AdsHandler::Tick() {
  // A turned phone or a resized window: the big banner follows whether it still fits.
  if (!bigWanted_) return;
  const bool fits = BigBannerFits(world().input().screenHeight());
  // Acts only when the answer flips. Going from 800 to 700 px crosses the 760 limit and hides the
  // banner; going on to 650 does nothing; returning to 800 runs the whole show again with a fresh
  // banner.
  if (fits == bigFits_) return;
  if (fits) {
    ShowBannerBottomLeft();
  } else {
    bigFits_ = false;
    Hide(bigBottomLeft_);
  }
}

void AdsHandler::HideBannerTopLeft() { Hide(topLeft_); }
void AdsHandler::HideBannerTopRight() { Hide(topRight_); }
void AdsHandler::HideBannerBottomCenter() { Hide(bottomCenter_); }
void AdsHandler::HideBannerBottomLeft() {
  // Without clearing this, Tick would bring the banner back at the next change to a tall enough
  // screen.
  bigWanted_ = false;
  Hide(bigBottomLeft_);
}

void AdsHandler::HideBannerAds() {
  HideBannerTopLeft();
  HideBannerTopRight();
  HideBannerBottomCenter();
  HideBannerBottomLeft();
}

void AdsHandler::ShowInterstitialAds() { AdsManager::ShowGameStateAd(eGameStates::MAINMENU); }

void AdsHandler::ShowRewardedAds() { AdsManager::ShowGameStateAd(eGameStates::INCENTIVE); }

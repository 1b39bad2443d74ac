#include "game/ads/AdsHandler.h"

#include <string>

eng::Ref<AdsHandler> AdsHandler::instance_;

AdsHandler::AdsHandler() {
  RegisterOp("ShowBannerTopLeft", [this] { ShowBannerTopLeft(); });
  RegisterOp("HideBannerTopLeft", [this] { HideBannerTopLeft(); });
  RegisterOp("ShowBannerTopRight", [this] { ShowBannerTopRight(); });
  RegisterOp("HideBannerTopRight", [this] { HideBannerTopRight(); });
  RegisterOp("ShowBannerBottomCenter", [this] { ShowBannerBottomCenter(); });
  RegisterOp("HideBannerBottomCenter", [this] { HideBannerBottomCenter(); });
  RegisterOp("ShowBannerBottomLeft", [this] { ShowBannerBottomLeft(); });
  RegisterOp("HideBannerBottomLeft", [this] { HideBannerBottomLeft(); });
  RegisterOp("HideBannerAds", [this] { HideBannerAds(); });
  RegisterOp("ShowInterstitialAds", [this] { ShowInterstitialAds(); });
  RegisterOp("ShowRewardedAds", [this] { ShowRewardedAds(); });
}

AdsHandler* AdsHandler::Instance() { return instance_.get(); }

void AdsHandler::Init() { instance_ = this; }

void AdsHandler::Skipped(const char* what) { eng::Log::Info(std::string("Ads: ") + what + " skipped, no ad network"); }

void AdsHandler::ShowBannerTopLeft() { Skipped("ShowBannerTopLeft"); }
void AdsHandler::HideBannerTopLeft() {}
void AdsHandler::ShowBannerTopRight() { Skipped("ShowBannerTopRight"); }
void AdsHandler::HideBannerTopRight() {}
void AdsHandler::ShowBannerBottomCenter() { Skipped("ShowBannerBottomCenter"); }
void AdsHandler::HideBannerBottomCenter() {}
void AdsHandler::ShowBannerBottomLeft() { Skipped("ShowBannerBottomLeft"); }
void AdsHandler::HideBannerBottomLeft() {}
void AdsHandler::HideBannerAds() {}
void AdsHandler::ShowInterstitialAds() { Skipped("ShowInterstitialAds"); }
void AdsHandler::ShowRewardedAds() { Skipped("ShowRewardedAds"); }

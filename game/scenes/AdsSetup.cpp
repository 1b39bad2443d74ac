#include "game/scenes/AdsSetup.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/ads/AdmobMethods.h"
#include "game/ads/AdsHandler.h"
#include "game/ads/AdsManager.h"
#include "game/ads/Consent.h"
#include "game/ads/DailyNotification.h"
#include "game/ads/RewardedVideo.h"
#include "game/menus/AutoDialogueOff.h"
#include "game/scenes/UiKit.h"
#include "game/settings/GameSettings.h"

using namespace eng;

namespace {

AdmobMethods& Adapter(World& w, ObjectId parent, const char* name, eAdsType type, eGameStates at, int priority,
                      const std::string& unit) {
  auto& a = w.Create(name, parent).Add<AdmobMethods>();
  a.configuration.adType = type;
  a.configuration.showThisAdAt = at;
  a.configuration.adPriority = priority;
  a.appID = Settings().adAppId;
  a.androidID = a.iOSID = a.WP8ID = unit;
  return a;
}

// One banner, one interstitial for the menus and the rewarded video: what the game's requests need.
void BuildAdsManager(World& w) {
  const GameSettings& s = Settings();
  auto& obj = w.Create("AdsManager");
  auto& manager = obj.Add<AdsManager>();
  manager.showDebugLogs = s.showDebugLogs;
  manager.bannerAdPosition = eBannerAdPosition::BOTTOM;
  manager.androidBannerAds.push_back(
      &Adapter(w, obj.id(), "AdMob Banner", eAdsType::BANNER, eGameStates::MAINMENU, 1, s.adBannerUnitId));
  manager.androidInterstitialAds.push_back(&Adapter(w, obj.id(), "AdMob Interstitial", eAdsType::INTERSTITIAL,
                                                    eGameStates::MAINMENU, 1, s.adInterstitialUnitId));
  manager.androidInterstitialAds.push_back(
      &Adapter(w, obj.id(), "AdMob Rewarded", eAdsType::VIDEO, eGameStates::INCENTIVE, 1, s.adRewardedUnitId));
}

void BuildAdsHandler(World& w) {
  const GameSettings& s = Settings();
  auto& ads = w.Create("AdsHandler").Add<AdsHandler>();
  ads.appId = s.adAppId;
  ads.bannerId1 = s.bannerId1;
  ads.bannerId2 = s.bannerId2;
  ads.bannerId3 = s.bannerId3;
}

// The data-use popup over the main menu, on a canvas of its own above the screens.
void BuildConsentPopup(World& w) {
  using namespace ui;
  auto& canvasObj = w.Create("ConsentCanvas");
  canvasObj.SetTag("ConsentCanvas");
  canvasObj.Add<Canvas>().sortOrder = 50;
  auto& popup = Node(w, "ConsentPopup", canvasObj.id());
  auto& consent = popup.Add<Consent>();
  // Drawn only once the popup has decided to ask: a scene's first frame is drawn before anything
  // begins, and must neither cover a run nor show an empty card.
  auto& shade = Panel(w, "Shade", popup.id(), palette::kShade);
  shade.SetActive(false);
  consent.Dialog = shade;
  consent.privacyLink = Settings().privacyPolicyUrl;
  consent.privacyTextLink = Settings().privacyTextUrl;

  auto& card = Panel(w, "Card", shade.id(), palette::kPanel, "card");
  card.Get<RectTransform>()->SetRect(0, 0, 640, 960);
  auto& heading = Label(w, "Heading", card.id(), "", 52, palette::kText, true);
  heading.object().Get<RectTransform>()->SetRect(0, 400, 580, 80);
  // Body size: a downloaded policy can be long, and it still has to read on a small phone.
  auto& text = Styled(w, "PolicyText", card.id(), "", style::kCaption);
  text.object().Get<RectTransform>()->SetRect(0, 120, 590, 460);

  auto& privacy = MakeButton(w, "ConsentPrivacyButton", card.id(), "Privacy Policy", &consent, Consent::kPrivacyPolicy,
                             palette::kPanel);
  privacy.object().Get<RectTransform>()->SetRect(0, -170, 400, kMinControlSize);
  privacy.object().FindChild("Label")->Get<Text>()->color = palette::kLink;
  auto& accept =
      MakeButton(w, "ConsentAcceptButton", card.id(), "Accept", &consent, Consent::kConsentAccepted, palette::kGo);
  accept.object().Get<RectTransform>()->SetRect(0, -285, 460, 100);
  auto& decline =
      MakeButton(w, "ConsentDeclineButton", card.id(), "Decline", &consent, Consent::kConsentDeclined, palette::kMuted);
  decline.object().Get<RectTransform>()->SetRect(0, -400, 460, 90);
  text.SetText(Consent::kBuiltInText);

  consent.AcceptButton = accept.object();
  consent.DeclineButton = decline.object();
  consent.PrivacyPolicyButton = privacy.object();
  consent.mText = &text;
  consent.Heading = &heading;
}

// The rewarded-video panel of the play scene: it takes the video controls' requests and hands the
// rewards to the screens. On a canvas of its own above the screens, for its "not available" notice.
void BuildRewardedVideoPanel(World& w) {
  using namespace ui;
  auto& canvasObj = w.Create("RewardedVideoCanvas");
  canvasObj.SetTag("RewardedVideoCanvas");
  canvasObj.Add<Canvas>().sortOrder = 40;
  auto& panel = Node(w, "RewardedVideo", canvasObj.id());
  auto& video = panel.Add<RewardedVideo>();
  auto& notice = Panel(w, "VideoNotAvailablePopUp", panel.id(), palette::kNight, "card");
  notice.Get<RectTransform>()->SetRect(0, -520, 620, 150);
  notice.Get<Image>()->raycastTarget = false;  // a notice, not a wall: the controls below still work
  Label(w, "Label", notice.id(), "No video right now", 36, palette::kAccent, true)
      .object()
      .Get<RectTransform>()
      ->SetRect(0, 28, 580, 56);
  Label(w, "Hint", notice.id(), "Try again in a moment.", 34, palette::kSoftText)
      .object()
      .Get<RectTransform>()
      ->SetRect(0, -32, 580, 48);
  auto& off = notice.Add<AutoDialogueOff>();
  off.timeToOffDialogue = 2.5f;
  off.Dialogue = notice;
  notice.SetActive(false);
  video.VideoNotAvailablePopUp = notice;
}

}  // namespace

void BuildAdsObjects(World& w, bool loadingScene) {
  // The manager lives from the first scene on; the play scene's copy removes itself then, and
  // stands in when the play scene is loaded alone.
  BuildAdsManager(w);
  BuildAdsHandler(w);
  if (loadingScene) {
    auto& reminder = w.Create("DailyNotification").Add<DailyNotification>();
    reminder.Hours = Settings().reminderHours;
    reminder.MessageText = Settings().reminderMessage;
  } else {
    BuildConsentPopup(w);
    BuildRewardedVideoPanel(w);
  }
}

#pragma once
#include <array>
#include <vector>

#include "game/menus/BaseMenu.h"
#include "engine/scene/InstanceCache.h"
#include "game/menus/MenuOps.h"

namespace eng {
class Image;
class Text;
class Tween;
}  // namespace eng

// The main menu: the first screen of every scene load that is not a play-again reload. It starts
// runs (through the loading overlay and its double-reward offer), opens the store, characters,
// missions, daily word and the Vantrel offer, toggles sound, pays free coins for a video and holds
// the slide-out menu. Other screens write into its labels while it is alive (through Instance()).
class MainMenuScreen : public BaseMenu {
 public:
  static constexpr const char* kStoreCallBack = "StoreCallBack";  // operation, spelt as its controls call it
  static constexpr const char* kSlideInDone = "SlideInDone";      // operation, spelt as its controls call it
  static constexpr const char* kBestRunsCallBack = "BestRunsCallBack";  // the best score's pill: the best runs
  static constexpr const char* kSettingsBtnCallBack =
      "SettingsBtnCallBack";                                            // operation, spelt as its controls call it
  static constexpr const char* kRewardedBtnClick = "RewardedBtnClick";  // operation, spelt as its controls call it
  static constexpr const char* kOnWithdrawButtonClicked =
      "OnWithdrawButtonClicked";  // operation, spelt as its controls call it
  static constexpr const char* kOnSettingsYesClicked =
      "OnSettingsYesClicked";  // operation, spelt as its controls call it
  static constexpr const char* kOnSettingsNoClicked =
      "OnSettingsNoClicked";  // operation, spelt as its controls call it
  static constexpr const char* kOnRewardedVideo2xClicked =
      "OnRewardedVideo2xClicked";  // operation, spelt as its controls call it
  static constexpr const char* kMoreGamesBtnCallBack =
      "MoreGamesBtnCallBack";                                             // operation, spelt as its controls call it
  static constexpr const char* kMissionPanelClick = "MissionPanelClick";  // operation, spelt as its controls call it
  static constexpr const char* kMenuBtnCallBack = "MenuBtnCallBack";      // operation, spelt as its controls call it
  static constexpr const char* kLikeBtnCallBack = "LikeBtnCallBack";      // operation, spelt as its controls call it
  static constexpr const char* kDoubleTapStoreBtnCallBack =
      "DoubleTapStoreBtnCallBack";  // operation, spelt as its controls call it
  static constexpr const char* kDoubleTapPowerCallBack =
      "DoubleTapPowerCallBack";  // operation, spelt as its controls call it
  static constexpr const char* kDailyChallengeBtnCallBack =
      "DailyChallengeBtnCallBack";  // operation, spelt as its controls call it
  static constexpr const char* kCharacterSelectCallBack =
      "CharacterSelectCallBack";  // operation, spelt as its controls call it
  // Names others use to reach this screen, spelt exactly as written: the tag of its root (the
  // free-coins reward finds the menu by it) and operations its layout, the ad layer and the
  // autopilot call by name.
  static constexpr const char* kTag = "MainMenuItems";
  static constexpr const char* kPlayButtonClicked = "PlayButtonClicked";
  static constexpr const char* kOnNoButtonClicked = menu_ops::kOnNoButtonClicked;
  static constexpr const char* kRewardAfterVideo = "RewardAfterVideo";

  MainMenuScreen();
  // The live copy; empty when the menu is not shown.
  static MainMenuScreen* Instance();

  // ---- widgets, set with the layout
  std::array<eng::Ref<eng::Text>, 2> lifeTimecoins;  // [0] the coin balance, [1] the best score
  std::vector<eng::Ref<eng::Tween>> btns;           // the buttons that slide out of the menu button
  eng::Ref<eng::Image> _SoundImage;                 // the sound button's picture
  eng::Name _SoundOffSprite = "sound_off";          // pictures of the sound button
  eng::Name _SoundOnSprite = "sound_on";
  bool isOn = false;                                 // the slide-out buttons are out; false
  eng::ObjRef mainitmes;                             // the menu's own items, hidden when a run starts
  eng::Ref<eng::Text> highScoretext;                 // the best score
  eng::Ref<eng::Text> bestCaption;                   // "BEST", or "RELAXED" while runs are relaxed
  eng::Ref<eng::Text> steerHint;                     // how to steer, under PLAY: swipes or tap zones
  eng::Ref<eng::Text> vantrelOfferText;              // the Vantrel offer's how-to, in the same words
  eng::ObjRef videoAdsPopUp;                         // "video not available" notice
  eng::ObjRef doubleTapOffer;                        // the Vantrel offer panel
  eng::ObjRef doubleTapBuyerBtn;                        // the offer's buy-with-coins control
  eng::ObjRef doubleTapStoreBtn;                     // the offer's go-to-store control
  eng::ObjRef missionBtn;                            // the missions button; its scale tween pulses it
  eng::ObjRef missionCompleteSplash;                 // mark on the missions button: a reward waits
  eng::ObjRef doneParticle;                          // effect of a claimed reward (missions, daily word)
  eng::Ref<eng::Text> vantrelPurchaseNo;             // Vantrel charges owned
  eng::ObjRef dailyChallengeBtn;                     // the daily word button; its scale tween pulses it
  eng::ObjRef moreGamesPopup;                        // the more-games panel
  eng::ObjRef SettingsPopup;                         // the data-use setting: personalised ads and analytics, yes or no
  eng::ObjRef freeCoinsBtn;                          // the free-coins control, where their coins fly from
  eng::ObjRef Loading;                               // full-screen loading overlay
  eng::ObjRef popup2xLoading;                        // the double-reward offer shown over it
  bool _soundOn = true;                              // the sound toggle's state; true

  // ---- controls
  void PlayButtonClicked();          // banners for the overlay; shows Loading and the offer
  void OnNoButtonClicked();          // declines the offer (or a double-reward video ended): run in 4 s
  void OnRewardedVideo2xClicked();   // asks for the double-reward video
  void GameStartAfterAnim();         // starts the run
  void StoreCallBack();              // opens the store
  void CharacterSelectCallBack();    // opens character selection
  void MissionPanelClick();          // opens the missions
  void DailyChallengeBtnCallBack();  // opens the daily word
  void DoubleTapPowerCallBack();     // opens the Vantrel offer
  void DoubleTapStoreBtnCallBack();  // hides the offer (its store control then opens the store)
  void Sound();                      // toggles sound and stores the choice
  void SettingsBtnCallBack();        // opens the settings
  void BestRunsCallBack();           // opens the best runs
  void MenuBtnCallBack();            // slides the extra buttons out or in
  // Slides the extra buttons back in when they are out; false when they were in already.
  bool CloseSlideOut();
  void RewardedBtnClick();           // free coins for a rewarded video
  void RewardAfterVideo();           // the free-coins video was watched: pays the reward
  void LikeBtnCallBack();            // the game's store page
  void MoreGamesBtnCallBack();       // shows moreGamesPopup
  void OnWithdrawButtonClicked();    // shows SettingsPopup: the data-use answer can be changed at any time
  void OnSettingsYesClicked();       // accepted from the next ad request and event on; closes the popup
  void OnSettingsNoClicked();        // declined from the next ad request and event on; closes the popup
  void disableAdsPopUp();            // hides videoAdsPopUp

  // Refreshes both balance labels, the best (of the kind of run the player chose) and the charge
  // count (after a purchase or a change of settings elsewhere).
  void RefreshLabels();
  // Pulses the missions button and shows its mark (a mission waits to be claimed).
  void PulseMissions();

  void Init() override;
  void Begin() override;

 private:
  void ResetBanners();
  void ApplyCharacter();
  void SlideInDone();  // the slide-out buttons are back in: they hide
  // The run starts as soon as no interstitial is up or on its way: the loading overlay lasts as
  // long as an ad shows, and no longer.
  eng::Sequence StartAfterTheAd();
  static eng::InstanceCache<MainMenuScreen> instance_;
  bool starting_ = false;  // the run start is scheduled
};

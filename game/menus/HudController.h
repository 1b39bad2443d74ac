#pragma once
#include <array>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/BaseMenu.h"

// The run HUD: the power bars, the Vantrel charges and save effect, the first-run double-tap hint,
// the periodic pickup/letter spawn, the run's fog, the pause panel, and home and play again with
// their loading overlay and double-reward offer. It lives for the whole run, under the game-over
// screen too, so a revive continues under the same HUD.
class HudController : public BaseMenu {
 public:
  static constexpr const char* kPauseCallBack = "PauseCallBack";  // operation, spelt as its controls call it
  static constexpr int kPowerIcons = 4;              // power indices 0 magnet, 2 double coins, 3 jetpack
  static constexpr float kBarEmpty = 0.01f;          // a bar at or below this hides its icon
  static constexpr double kHideBannerDelay = 0.5;    // s after Begin
  static constexpr double kDoubleTapHintSeconds = 3;
  static constexpr double kChargeIconSeconds = 4;
  static constexpr double kSpawnFirstDelay = 3;      // s to the first pickup/letter and the fog
  static constexpr double kSpawnInterval = 15;       // s between pickups/letters
  static constexpr double kSpawnAhead = 200;         // units ahead of the main camera
  static constexpr double kSpawnHeight = -1.2;       // world y of a pickup's spawn point
  static constexpr double kLetterLift = 1.3;         // letters float this much above it
  static constexpr float kRunFarClip = 200;          // main camera far plane during a run
  static constexpr float kFogStart = 123.2f;         // run fog, units
  static constexpr float kFogEnd = 181.4f;
  static constexpr double kSaveGraceSeconds = 1;  // collisions off after a Vantrel save
  // Names others use, spelt exactly as written: the decline of its double-reward offer (bound by
  // the layout, called by the ad layer after a video) and the crash flash the run's feedback lights.
  static constexpr const char* kOnNoButtonClicked = "onNoButtonClicked";
  static constexpr const char* kCrashFlashName = "CrashFlash";

  HudController();
  // Cached live HUD; when empty or destroyed, the first HudController in the scene.
  static HudController* Instance();

  // ---- fields, in declaration order; set with the screen's layout
  std::array<eng::Ref<eng::Image>, kPowerIcons> fillBar;  // power fill bars by power index (1 unused)
  eng::Ref<eng::Image> doubleTapPowerBar;  // fill bar of the Vantrel run
  eng::Ref<eng::Image> doubleTapPowerMark; // the Vantrel run's mark above its bar
  eng::ObjRef doubleTapPower;              // icon group of the Vantrel run bar
  eng::ObjRef doubleTapSpriteAnim;         // shield effect while the Vantrel run protects the runner
  eng::ObjRef text2x;                      // double-coins label
  eng::ObjRef magnetText;                  // magnet label
  eng::ObjRef pausePanel;                  // the HUD's pause panel
  eng::ObjRef doubleTapGamePlayIcon;       // first-run hint: double tap calls the Vantrel run
  eng::ObjRef dailyChallengePopUp;         // letter-collected popup
  std::array<eng::ObjRef, kPowerIcons> powerUp;  // power icons, same indices as fillBar
  eng::ObjRef vantrelIcon;                 // icon with the number of Vantrel charges
  eng::Ref<eng::Text> iconText;            // the number of Vantrel charges
  eng::ObjRef wordPanel;                  // daily-word progress on the pause panel
  eng::ObjRef pauseTimer;                  // countdown to the next word on the pause panel
  eng::ObjRef Loading;                     // full-screen loading overlay
  eng::ObjRef popup2xLoading;              // double-reward offer over the loading overlay

  // ---- bars, driven each frame by the timed powers with value = frame time / duration
  void ShowMagnetPowerUpBar(float value);
  void ShowDoubleCoinsPowerUpBar(float value);
  void ShowFlyingPowerUpBar(float value);
  void ShowDoubleTapPowerUpBar(float value);

  // ---- Vantrel
  static constexpr double kRunningOutBlinkSeconds = 0.25;  // s each colour of the running-out mark lasts
  // The Vantrel run's last seconds (`low`): its mark and bar blink in the warning colour, or hold
  // it under reduced motion. False gives them their own colours back.
  void MarkVantrelRunningOut(bool low);
  bool vantrelRunningOut() const { return vantrelLow_; }
  void DoubleTapSavePlayer();        // the Vantrel run absorbs a crash
  void DoubleTapBuyerPopUpActive();  // a double tap with no charges: shows the count for 4 s

  // ---- scheduled by name
  void PowerUpCreate();         // a letter of the day's word or a power pickup ahead of the runner
  void FogTrueFunc();           // the run's fog, once
  void HideBannerAds();
  void DisableDoubleTapIcon();  // hides the first-run hint
  void HideDoubleTapIcon();     // hides the charge icon
  void PlayerCollider();        // end of the save's grace second

  // ---- controls
  void PauseCallBack();
  void ResumeCallBack();
  void HomeCallBack();
  void ReStart();
  void onNoButtonClicked();            // decline the double-reward offer (or its video completed)
  void OnRewarded2xLoadingCallback();  // accept the double-reward offer

  void Init() override;
  void Begin() override;
  void ApplicationPause(bool paused) override;  // losing focus mid-run opens the pause panel
  void ApplicationQuit() override;              // the window closed or a stop signal: the run counts

 private:
  // One bar step: at or below kBarEmpty the icon goes, otherwise it shows and the bar drains.
  static void BarStep(eng::Image* bar, eng::ObjRef& icon, float value);
  // The pause panel; an interstitial only when the player asked for the pause.
  void OpenPausePanel(bool playerAsked);
  // Home and play again: the loading overlay while an interstitial is up, then the reload.
  eng::Sequence GotoHome();
  eng::Sequence GotoNext();

  bool vantrelLow_ = false;  // the Vantrel run is in its last seconds; false
  eng::Color markColor_, barColor_;  // the mark's and bar's own colours while they blink
  bool leaving_ = false;  // home or play again is under way: further presses do nothing
  static eng::InstanceCache<HudController> instance;
};

#include "game/scenes/HudScreen.h"

#include "engine/Engine.h"
#include "engine/ui/Tween.h"
#include "game/audio/SoundCaptions.h"
#include "game/ghost/GhostRunner.h"
#include "game/menus/GamePlayGUI.h"
#include "game/menus/HudController.h"
#include "game/menus/HudTopBar.h"
#include "game/menus/MenuOps.h"
#include "game/menus/ToastQueue.h"
#include "game/scenes/DailyWordSetup.h"
#include "game/scenes/LoadingOverlay.h"
#include "game/scenes/UiKit.h"

using namespace eng;

namespace {

const Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kTop{0.5f, 1}, kLeft{0, 0.5f}, kRight{1, 0.5f};
constexpr eng::Color kCoinGold = eng::Color::Rgb(0xFFD23F);
constexpr eng::Color kVantrel = eng::Color::Rgb(0xB388FF);
constexpr eng::Color kToastPlate = eng::Color::Rgb(0x1F3A68);
// Where the HUD's pieces go (reference px from the top or bottom edge): the top bar, the daily
// word's tiles under it, then the toast area; prompts go below the runner, who runs in the band
// between about 55 % and 78 % of the screen's height.
constexpr float kTopBarY = -70;
constexpr float kToastY = -300;
constexpr float kCaptionY = -400;
constexpr float kPromptY = 130;  // from the bottom
constexpr float kGhostMarkY = 236;  // from the bottom: between the prompts and the runner's band

RectTransform& Place(SceneObject& o, float x, float y, float w, float h, Vec2 anchor = {0.5f, 0.5f}) {
  return o.Get<RectTransform>()->SetRect(x, y, w, h, anchor);
}

Text& PlacedLabel(World& w, std::string_view name, ObjectId parent, std::string_view text, float size, float x,
                  float y, float width, float height, Vec2 anchor = {0.5f, 0.5f}, Color color = ui::palette::kText) {
  Text& t = ui::Label(w, name, parent, text, size, color, true);
  Place(t.object(), x, y, width, height, anchor);
  return t;
}

// A power icon with its draining bar below the picture; hidden until its power starts.
struct PowerIcon {
  ObjectId icon;
  Image* bar = nullptr;
};
PowerIcon MakePowerIcon(World& w, std::string_view name, ObjectId parent, Name picture, float y, Color barColor) {
  auto& icon = ui::Node(w, name, parent);
  Place(icon, 70, y, 110, 136, kLeft);
  // On a plate of its own: the buildings behind it are as bright as the bar.
  auto& plate = ui::Panel(w, "Plate", icon.id(), Color::Rgb(0x14213D, 0.8f), "card");
  Place(plate, 0, 0, 110, 136);
  auto& pic = ui::Panel(w, "Picture", icon.id(), ui::palette::kText, picture);
  Place(pic, 0, 16, 84, 84);
  pic.Get<Image>()->preserveAspect = true;
  auto& back = ui::Panel(w, "BarBack", icon.id(), ui::palette::kShade, "bar");
  Place(back, 0, -44, 92, 22);
  auto& fill = ui::Panel(w, "fillBar", back.id(), barColor, "bar");
  Image& bar = *fill.Get<Image>();
  bar.fillMethod = FillMethod::Horizontal;
  bar.fillOrigin = FillOrigin::Left;
  // Pops in when its power starts, so the eye finds it.
  auto& pop = icon.Add<Tween>().Scale({0.4f, 0.4f, 1}, Vec3::One());
  pop.ease = Ease::OutBack;
  pop.duration = 0.3;
  pop.SetProgress(1);
  icon.SetActive(false);
  return {icon.id(), &bar};
}

// A line over the run on a plate of its own, so it reads over any part of the world; starts
// hidden. Toasts fill the toast area; prompts sit below the runner.
ObjectId Toast(World& w, std::string_view name, ObjectId parent, std::string_view text, Color color,
               Color plate = kToastPlate) {
  auto& o = ui::Panel(w, name, parent, plate, "card");
  o.Get<Image>()->raycastTarget = false;
  ui::TextStyle look = ui::style::kToast;
  look.color = color;
  ui::Styled(w, "Label", o.id(), text, look);
  o.SetActive(false);
  return o.id();
}

void BuildPausePanel(World& w, HudController& hud, HudTopBar& topBar, ObjectId root) {
  auto& panel = ui::Panel(w, "pausePanel", root, ui::palette::kShade);
  hud.pausePanel = panel;
  // Pausing shows the big banner at the top and a small one at the bottom: the card keeps clear.
  auto& area = ui::SafeArea(w, "SafeArea", panel.id(), ui::kBigBannerDp, ui::kSmallBannerDp, 640);
  auto& card = ui::Panel(w, "Card", area.id(), ui::palette::kPanel, "card");
  Place(card, 0, 0, 620, 620);  // narrow enough for a 9:21 phone (about 628 reference px wide)
  Place(ui::Styled(w, "Title", card.id(), "Paused", ui::style::kHeading).object(), 0, 250, 600, 70);
  // The run's numbers: the top bar steps aside for the banner while the panel is up.
  Text& numbers = ui::Styled(w, "RunNumbers", card.id(), "", ui::style::kCaption);
  Place(numbers.object(), 0, 196, 600, 44);  // clear of the word's title below at every text size
  topBar.pauseLine = &numbers;
  topBar.pausePanel = panel;
  PauseDailyWord word = BuildPauseDailyWord(w, card.id());
  hud.wordPanel = word.wordPanel;
  hud.pauseTimer = word.pauseTimer;
  for (ObjectId part : {word.wordPanel, word.pauseTimer})
    if (SceneObject* o = w.Get(part)) Place(*o, 0, 100, 620, 150);
  Place(ui::MakeButton(w, "ResumeButton", card.id(), "Resume", &hud, menu_ops::kResumeCallBack, ui::palette::kGo).object(),
        0, -65, 584, 110);
  Place(ui::MakeButton(w, "ReStartButton", card.id(), "Play again", &hud, menu_ops::kReStart).object(), -148, -200, 288, 110);
  Place(ui::MakeButton(w, "HomeButton", card.id(), "Home", &hud, menu_ops::kHomeCallBack, ui::palette::kMuted).object(), 148,
        -200, 288, 110);
  panel.SetActive(false);
}

}  // namespace

ObjectId BuildHudScreen(World& w) {
  auto& root = ui::Node(w, "HUDController", {});
  auto& hud = root.Add<HudController>();
  hud.state = ScreenState::HUDController;
  hud.isPopup = false;
  auto& gui = root.Add<GamePlayGUI>();
  const ObjectId r = root.id();

  // ---- top bar: pause, score, coins
  auto& topBar = ui::Node(w, "TopBar", r);
  const ObjectId bar = topBar.id();
  Place(ui::MakeButton(w, "PauseButton", bar, "II", &hud, HudController::kPauseCallBack, ui::palette::kPanel).object(),
        70, kTopBarY, 96, 96, kTopLeft);
  gui.scoreText = &ui::Styled(w, "scoreText", bar, "0", ui::style::kHudNumber);
  Place(gui.scoreText->object(), 0, kTopBarY, 300, 80, kTop);
  auto& coinIcon = ui::Panel(w, "CoinIcon", bar, ui::palette::kText, "coin");
  auto& topBarSteps = root.Add<HudTopBar>();
  topBarSteps.bar = topBar;
  Place(coinIcon, -190, kTopBarY, 56, 56, kTopRight);
  ui::TextStyle coinLook = ui::style::kHudNumber;
  coinLook.size = 50;
  coinLook.color = kCoinGold;
  gui.coinText = &ui::Styled(w, "coinText", bar, "0", coinLook);
  Place(gui.coinText->object(), -90, kTopBarY, 140, 70, kTopRight);

  // ---- the toast area: one announcement at a time, under the top bar and the word's tiles; narrow
  // enough to clear the power icons down the left edge on a 360x640 phone
  auto& toasts = ui::Node(w, "Toasts", r);
  Place(toasts, 0, kToastY, 440, 92, kTop);
  auto& queue = toasts.Add<ToastQueue>();
  (void)queue;
  const ObjectId best = Toast(w, "highScoreText", toasts.id(), "New best!", ui::palette::kNight, ui::palette::kAccent);
  gui.highScoreText = best;
  hud.magnetText = Toast(w, "magnetText", toasts.id(), "Magnet!", ui::palette::kAccent);
  hud.text2x = Toast(w, "text2x", toasts.id(), "2x coins!", kCoinGold);
  hud.dailyChallengePopUp = Toast(w, "dailyChallengePopUp", toasts.id(), "Letter found!", ui::palette::kGo);

  // ---- sound captions, under the toasts: as narrow, and clear of the power icons
  auto& captions = ui::Node(w, "Captions", r);
  Place(captions, 0, kCaptionY, 380, 88, kTop);
  auto& said = captions.Add<SoundCaptions>();
  auto& plate = ui::Panel(w, "CaptionPlate", captions.id(), ui::palette::kNight, "button");
  plate.Get<Image>()->raycastTarget = false;  // the run's taps pass through
  said.plate = plate;
  said.label = &ui::Styled(w, "Caption", plate.id(), "", ui::style::kCaption);
  said.label->color = ui::palette::kText;
  plate.Get<RectTransform>()->Stretch(0, 0, 0, 0);
  said.label->object().Get<RectTransform>()->Stretch(12, 4, 12, 4);
  plate.SetActive(false);

  // ---- power icons down the left edge, by power index (1 is not used)
  const PowerIcon magnet = MakePowerIcon(w, "powerUp0", r, "magnet", 260, ui::palette::kAccent);
  const PowerIcon doubled = MakePowerIcon(w, "powerUp2", r, "2x", 110, kCoinGold);
  const PowerIcon jetpack = MakePowerIcon(w, "powerUp3", r, "jetpack", -40, ui::palette::kGo);
  hud.powerUp[0] = magnet.icon;
  hud.fillBar[0] = magnet.bar;
  hud.powerUp[2] = doubled.icon;
  hud.fillBar[2] = doubled.bar;
  hud.powerUp[3] = jetpack.icon;
  hud.fillBar[3] = jetpack.bar;

  // ---- the Vantrel run: its bar on the right edge, the charge count below the coins
  auto& vantrel = ui::Node(w, "doubleTapPower", r);
  Place(vantrel, -70, 110, 110, 130, kRight);
  auto& aura = ui::Panel(w, "Picture", vantrel.id(), kVantrel, "card");
  Place(aura, 0, 15, 90, 90);
  ui::Label(w, "Label", aura.id(), "V", 56, ui::ReadableOn(kVantrel), true);
  auto& vBack = ui::Panel(w, "BarBack", vantrel.id(), ui::palette::kShade, "bar");
  Place(vBack, 0, -48, 100, 18);
  auto& vFill = ui::Panel(w, "doubleTapPowerBar", vBack.id(), kVantrel, "bar");
  hud.doubleTapPowerBar = vFill.Get<Image>();
  hud.doubleTapPowerMark = aura.Get<Image>();
  hud.doubleTapPower = vantrel;
  vantrel.SetActive(false);

  auto& charges = ui::Panel(w, "vantrelIcon", bar, ui::palette::kShade, "button");  // steps aside with the bar
  Place(charges, -100, -160, 170, 70, kTopRight);
  auto& chargePic = ui::Panel(w, "Picture", charges.id(), kVantrel, "card");
  Place(chargePic, -45, 0, 54, 54);
  ui::Label(w, "Label", chargePic.id(), "V", 36, ui::ReadableOn(kVantrel), true);
  hud.iconText = &PlacedLabel(w, "iconText", charges.id(), "0", 40, 35, 0, 90, 60);
  charges.SetActive(false);
  hud.vantrelIcon = charges;

  // ---- effects, labels and hints over the run
  auto& save = ui::Panel(w, "doubleTapSpriteAnim", r, eng::Color::Rgb(0xB388FF, 0.25f));
  save.Get<Image>()->raycastTarget = false;
  save.SetActive(false);
  hud.doubleTapSpriteAnim = save;
  // Where the bottom banner of a screen over the run goes: it steps aside with the top bar.
  auto& prompts = ui::Node(w, "BottomPrompts", r);
  topBarSteps.bottom = prompts;
  hud.doubleTapGamePlayIcon =
      Toast(w, "doubleTapGamePlayIcon", prompts.id(), "Double tap for the Vantrel run", ui::palette::kText);
  Place(*hud.doubleTapGamePlayIcon.get(), 0, kPromptY, 620, 92, {0.5f, 0});

  // ---- the race against a ghost: the runner's lead, said by the ghost runner on a plate that is
  // clear until there is a ghost
  auto& mark = ui::Panel(w, GhostRunner::kMarkName, r, eng::Color::Rgb(0x14213D, 0), "button");
  mark.Get<Image>()->raycastTarget = false;  // the run's taps pass through
  Place(mark, 0, kGhostMarkY, 360, 64, {0.5f, 0});
  ui::TextStyle markLook = ui::style::kCaption;
  markLook.color = ui::palette::kText;
  ui::Styled(w, "Label", mark.id(), "", markLook).object().Get<RectTransform>()->Stretch(12, 4, 12, 4);

  // ---- the crash flash, lit and faded by the run's feedback
  auto& flash = ui::Panel(w, HudController::kCrashFlashName, r, eng::Color{1, 1, 1, 0});
  flash.Get<Image>()->raycastTarget = false;
  flash.SetActive(false);

  // ---- the video-ads notice
  auto& notice = ui::Panel(w, "videoAdsPopUp", r, ui::palette::kPanel, "card");
  Place(notice, 0, 0, 600, 360);
  Place(ui::Styled(w, "Label", notice.id(), "Videos earn revives and bonus coins", ui::style::kBody).object(), 0, 70,
        560, 120);
  Place(ui::MakeButton(w, "CloseButton", notice.id(), "OK", &gui, menu_ops::kDisableAdsPopUp).object(), 0, -100, 240, 96);
  notice.SetActive(false);
  gui.videoAdsPopUp = notice;

  BuildPausePanel(w, hud, topBarSteps, r);
  const LoadingOverlay overlay = BuildLoadingOverlay(w, r, hud, menu_ops::kOnRewarded2xLoadingCallback, HudController::kOnNoButtonClicked,
                                                     "Double the coins of your next run?");
  hud.Loading = overlay.loading;
  hud.popup2xLoading = overlay.offer;
  return r;
}

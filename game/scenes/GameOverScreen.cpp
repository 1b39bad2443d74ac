#include "game/scenes/GameOverScreen.h"

#include "engine/Engine.h"
#include "engine/ui/LayoutGroup.h"
#include "game/ads/RewardedVideo.h"
#include "game/menus/AutoDialogueOff.h"
#include "game/menus/GameOverMenu.h"
#include "game/menus/HighScorePanelScript.h"
#include "game/menus/MenuOps.h"
#include "game/menus/RatePrompt.h"
#include "game/menus/ReviveOffer.h"
#include "game/menus/RunResults.h"
#include "game/scenes/LoadingOverlay.h"
#include "game/scenes/UiKit.h"

using namespace eng;

namespace {

constexpr Color kCoinGold = Color::Rgb(0xFFD23F);

// The screen shows the big banner at the top and a small one at the bottom (reference px): its
// title, score and cards sit between them, laid out around y = -kContentShift from the top of the
// title (+385) to the bottom of the cards (-560), and shrink together where a phone is short.
constexpr float kContentHeight = 945, kContentWidth = 680, kContentShift = 87.5f;

// Needs an object that already has a RectTransform, since the result of Get is used unchecked.
// Returning the object lets callers chain, for example to reach its Image.
SceneObject& Place(SceneObject& o, float x, float y, float w, float h) {
  o.Get<RectTransform>()->SetRect(x, y, w, h);
  return o;
}

Text& PlacedLabel(World& w, std::string_view name, ObjectId parent, std::string_view text, float size, float x, float y,
                  float width, float height, Color color = ui::palette::kText, bool bold = true) {
  Text& t = ui::Label(w, name, parent, text, size, color, bold);
  Place(t.object(), x, y, width, height);
  return t;
}

void CoinIcon(World& w, ObjectId parent, float x, float y, float size) {
  Place(ui::Panel(w, "CoinIcon", parent, ui::palette::kText, "coin"), x, y, size, size).Get<Image>()->preserveAspect =
      true;
}

// A coin icon and an amount beside it, centred together around x.
Text& CoinAmount(World& w, std::string_view name, ObjectId parent, float x, float y, float size) {
  // Offsets scale with the size, so the pair keeps its proportions. With x = -30 and size 60 the
  // icon spans -126 to -66 and the text box starts at -60, leaving a gap of 6.
  CoinIcon(w, parent, x - size * 1.1f, y, size);
  Text& t = PlacedLabel(w, name, parent, "0", size, x + size * 1.6f, y, size * 4.2f, size * 1.3f, kCoinGold);
  // Left alignment keeps the first digit next to the icon however many digits the amount has.
  t.alignment.h = HAlign::Left;
  return t;
}

// The reward video's request goes first, so a script or the autopilot can name the control by it.
void BindVideo(Button& b, const char* videoOp) {
  // The panel is looked up while the screen is being built, so it has to exist by then. Without
  // one the button keeps its other bindings and only a warning is logged. Inserting at the front
  // means this must run after the button has been made with its own operation.
  if (RewardedVideo* panel = RewardedVideo::Instance())
    b.onClick.insert(b.onClick.begin(), OpBinding(*panel, videoOp));
  else
    Log::Warning(std::string("Game over: no rewarded-video panel in the scene for ") + videoOp);
}

void BuildReviveOffer(World& w, ReviveOffer& screen, ObjectId root) {
  auto& offer = ui::Node(w, "saveMePanel", root);
  Place(offer, 0, kContentShift, kContentWidth, kContentHeight);
  screen.offerPanel = offer;
  Place(ui::Panel(w, "Card", offer.id(), ui::palette::kPanel, "card"), 0, -250, 600, 620);
  PlacedLabel(w, "Question", offer.id(), "Keep running?", 48, 0, 15, 560, 64);

  auto& badge = ui::Panel(w, "TimerBadge", offer.id(), ui::palette::kNight, "card");
  Place(badge, 0, -95, 130, 130);
  screen.timerText = &ui::Label(w, "timerText", badge.id(), "5", 104, ui::palette::kAccent, true);

  // The price sits on the control itself.
  Button& save = ui::MakeButton(w, "SaveButton", offer.id(), "Revive", &screen, ReviveOffer::kSaveCallBack);
  Place(save.object(), 0, -232, 520, 110);
  Place(*save.object().FindChild("Label"), -95, 0, 240, 100);
  CoinIcon(w, save.object().id(), 60, 0, 56);
  Text& price = PlacedLabel(w, "saveCoinText", save.object().id(), "200", 48, 175, 0, 150, 80, ui::ReadableOn(ui::palette::kAccent));
  price.alignment.h = HAlign::Left;
  screen.revivePriceText = &price;

  PlacedLabel(w, "BalanceLabel", offer.id(), "You have", 34, -110, -318, 200, 46, ui::palette::kSoftText, false);
  screen.balanceText = &CoinAmount(w, "savemetotalCoinText", offer.id(), 40, -318, 34);

  Button& video = ui::MakeButton(w, "ReviveVideoButton", offer.id(), "Revive with a video", &screen,
                                 ReviveOffer::kRewardedBtnClick0, ui::palette::kGo);
  Place(video.object(), 0, -400, 520, 96);
  video.object().FindChild("Label")->Get<Text>()->fontSize = 36;
  BindVideo(video, RewardedVideo::kReviveVideoCallback);

  // A way out at once, for a player who does not want to wait for the countdown (the back key too).
  Button& decline = ui::MakeButton(w, "NoThanksButton", offer.id(), "No thanks", &screen, ReviveOffer::kNoThanksCallBack,
                                   ui::palette::kMuted);
  Place(decline.object(), 0, -505, 360, ui::kMinControlSize);
  decline.object().FindChild("Label")->Get<Text>()->fontSize = 36;

  // Over the coin control while it shows, pointing to the video below.
  auto& notice = ui::Panel(w, "notEnoughCoin", offer.id(), ui::palette::kNight, "card");
  Place(notice, 0, -226, 560, 130);
  PlacedLabel(w, "Label", notice.id(), "Not enough coins!", 40, 0, 28, 520, 56, ui::palette::kAccent);
  PlacedLabel(w, "Hint", notice.id(), "Watch a video to revive instead", 34, 0, -32, 540, 48, ui::palette::kSoftText,
              false);
  notice.SetActive(false);
  screen.notEnoughCoin = notice;
}

void BuildResults(World& w, RunResults& screen, ObjectId root) {
  auto& results = ui::Node(w, "gameOverPanel", root);
  Place(results, 0, kContentShift, kContentWidth, kContentHeight);
  screen.gameOverPanel = results;
  Place(ui::Panel(w, "Card", results.id(), ui::palette::kPanel, "card"), 0, -250, 600, 620);
  PlacedLabel(w, "CoinsLabel", results.id(), "Coins this run", 34, 0, 10, 560, 50, ui::palette::kSoftText, false);
  screen.coinsNumber[0] = &CoinAmount(w, "coinsNumber", results.id(), -30, -60, 60);

  // The controls in a column, centred in their part of the card: once the double-coins control has
  // been used, the others close up and sit in the middle, leaving no hole.
  auto& controls = ui::Node(w, "Controls", results.id());
  Place(controls, 0, -317, 520, 390);
  auto& column = controls.Add<LayoutGroup>(LayoutKind::Vertical);
  column.spacing = {0, 28};
  column.childAlignment = {HAlign::Center, VAlign::Middle};
  const ObjectId c = controls.id();
  Button& twice = ui::MakeButton(w, "Coin2XBtn", c, "Double your coins", &screen, RunResults::kRewardedBtnClick1);
  twice.AddOnClick(screen, RunResults::kRewardedBtnClick2xCoin);
  Place(twice.object(), 0, 0, 520, 110);
  Place(*twice.object().FindChild("Label"), 40, 0, 420, 100);
  twice.object().FindChild("Label")->Get<Text>()->fontSize = 36;
  Place(ui::Panel(w, "Picture", twice.object().id(), ui::palette::kText, "2x"), -200, 0, 80, 80)
      .Get<Image>()
      ->preserveAspect = true;
  BindVideo(twice, RewardedVideo::kDoubeTheCoins);
  screen.Coin2XBtn = twice.object();

  Place(ui::MakeButton(w, "ReStartButton", c, "Play again", &screen, RunResults::kReStart, ui::palette::kGo).object(), 0, 0,
        520, 120);
  Place(ui::MakeButton(w, "HomeButton", c, "Home", &screen, RunResults::kHomeCallBack, ui::palette::kMuted).object(), 0, 0,
        520, 100);

  // Beside the run's coins, outside the column, so the controls below keep their places.
  Button& share = ui::MakeButton(w, "ShareButton", results.id(), "Share", &screen, RunResults::kShareRun, ui::palette::kMuted);
  Place(share.object(), 200, -60, 170, 90);
  share.object().FindChild("Label")->Get<Text>()->fontSize = 36;
  screen.shareButton = share.object();

  // Over the coins' row for a moment: what Share did, where the platform does not say it itself.
  auto& notice = ui::Panel(w, "shareNotice", results.id(), ui::palette::kNight, "card");
  Place(notice, 0, -42, 600, 150);
  notice.Get<Image>()->raycastTarget = false;  // a notice, not a wall: the controls below still work
  screen.shareNoticeText = &PlacedLabel(w, "Label", notice.id(), "", 36, 0, 0, 560, 100, ui::palette::kAccent);
  auto& off = notice.Add<AutoDialogueOff>();
  off.timeToOffDialogue = 2.5f;
  off.Dialogue = notice;
  notice.SetActive(false);
  screen.shareNotice = notice;
  results.SetActive(false);
}

void BuildRatePrompt(World& w, RatePrompt& screen, ObjectId root) {
  auto& prompt = ui::Panel(w, "rateUsPop", root, ui::palette::kShade);
  screen.rateUsPop = prompt;
  auto& area = ui::SafeArea(w, "SafeArea", prompt.id(), ui::kBigBannerDp, ui::kSmallBannerDp, 560);
  auto& card = ui::Panel(w, "Card", area.id(), ui::palette::kPanel, "card");
  Place(card, 0, 0, 600, 560);
  PlacedLabel(w, "Title", card.id(), "Enjoying Vantrel Dash?", 44, 0, 180, 560, 70);
  PlacedLabel(w, "Hint", card.id(), "A rating on the store helps us a lot.", 34, 0, 100, 540, 90, ui::palette::kSoftText,
              false);
  Place(ui::MakeButton(w, "RateYesButton", card.id(), "Rate now", &screen, RatePrompt::kRateUsYesCallBack, ui::palette::kGo).object(),
        0, -40, 460, 120);
  Place(ui::MakeButton(w, "RateNoButton", card.id(), "Not now", &screen, RatePrompt::kRateUsNoCallBack, ui::palette::kMuted)
            .object(),
        0, -185, 460, 110);
  prompt.SetActive(false);
}

}  // namespace

ObjectId BuildGameOverScreen(World& w) {
  auto& root = ui::Node(w, "GameOver", {});
  root.SetTag(GameOverMenu::kTag);
  auto& screen = root.Add<GameOverMenu>();
  auto& offer = root.Add<ReviveOffer>();
  auto& results = root.Add<RunResults>();
  auto& rating = root.Add<RatePrompt>();
  screen.state = ScreenState::GameOver;
  screen.isPopup = true;  // over the run's HUD, which a revive continues
  ui::Panel(w, "Shade", root.id(), ui::palette::kShade);
  const ObjectId r = root.id();

  auto& area = ui::SafeArea(w, "SafeArea", r, ui::kBigBannerDp, ui::kSmallBannerDp, kContentHeight);
  auto& content = ui::Node(w, "Content", area.id());
  Place(content, 0, 0, kContentWidth, kContentHeight);
  const ObjectId c = content.id();
  ui::Place(ui::Styled(w, "Title", c, "Game Over", ui::style::kTitle).object(), 0, 330 + kContentShift, 680, 110);
  auto& scoreCard = ui::Panel(w, "ScoreCard", c, ui::palette::kPanel, "card");
  Place(scoreCard, 0, 160 + kContentShift, 600, 200);
  PlacedLabel(w, "ScoreLabel", scoreCard.id(), "SCORE", 34, 0, 70, 300, 46, ui::palette::kSoftText);
  screen.scoreText = &PlacedLabel(w, "scoreText", scoreCard.id(), "0", 80, 0, 5, 560, 90);
  screen.coinText = &CoinAmount(w, "coinText", scoreCard.id(), -20, -62, 38);
  results.coinsNumber[1] = screen.coinText;

  BuildReviveOffer(w, offer, c);
  BuildResults(w, results, c);

  auto& notice = ui::Panel(w, "videoAdsPopUp", r, ui::palette::kPanel, "card");
  Place(notice, 0, 0, 600, 360);
  PlacedLabel(w, "Label", notice.id(), "Videos earn revives and bonus coins", 32, 0, 70, 560, 120);
  Place(ui::MakeButton(w, "CloseButton", notice.id(), "OK", &screen, menu_ops::kDisableAdsPopUp).object(), 0, -100, 240, 96);
  notice.SetActive(false);
  screen.videoAdsPopUp = notice;

  BuildRatePrompt(w, rating, r);
  const LoadingOverlay overlay = BuildLoadingOverlay(w, r, results, menu_ops::kOnRewarded2xLoadingCallback, RunResults::kOnNoButtonClicked,
                                                     "Double the coins of your next run?");
  results.Loading = overlay.loading;
  results.popup2xLoading = overlay.offer;
  return r;
}

ObjectId BuildHighScoreScreen(World& w) {
  auto& root = ui::Node(w, "HighScorePanel", {});
  auto& screen = root.Add<HighScorePanelScript>();
  screen.state = ScreenState::HighScorePanel;
  screen.isPopup = true;  // over the game-over screen, which takes over again when it closes
  // The camera draws only the UI layer meanwhile: the screen brings its own backdrop.
  ui::Panel(w, "Backdrop", root.id(), ui::palette::kNight);
  // Between the game-over screen's banners, which stay up meanwhile: from the title's top (+315)
  // to the hint's bottom (-230), centred.
  auto& area = ui::SafeArea(w, "SafeArea", root.id(), ui::kBigBannerDp, ui::kSmallBannerDp, 545);
  auto& content = ui::Node(w, "Content", area.id());
  Place(content, 0, 0, 680, 545);
  const ObjectId c = content.id();
  // Recentres the block: its middle is (315 - 230) / 2 = 42.5, so moving everything down by that
  // puts the title's top at 272.5 and the hint's bottom at -272.5, half of 545 each way. Only
  // direct children of the content add it; the badge's labels are placed relative to the badge.
  constexpr float kShift = -42.5f;
  PlacedLabel(w, "Title", c, "New High Score!", 72, 0, 260 + kShift, 680, 110, ui::palette::kAccent);
  auto& badge = ui::Panel(w, "Badge", c, ui::palette::kPanel, "card");
  Place(badge, 0, 20 + kShift, 520, 260);
  PlacedLabel(w, "BestLabel", badge.id(), "BEST", 34, 0, 85, 400, 50, ui::palette::kSoftText);
  screen.bestScoreShow = &PlacedLabel(w, "bestScoreShow", badge.id(), "0", 120, 0, -25, 500, 150);
  PlacedLabel(w, "Hint", c, "You ran further than ever!", 36, 0, -200 + kShift, 640, 60, ui::palette::kSoftText, false);
  return root.id();
}

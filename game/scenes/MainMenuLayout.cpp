/*
 * Builds the main menu as a tree of widgets around one MainMenuScreen component on the root. Each
 * helper creates a group of widgets, binds their clicks to named operations of that component or
 * of a popup's own controller, and stores handles or pointers in its fields so the running menu
 * can update them. The everyday items hang under one node, while popups and the loading overlay
 * are its later siblings, so they draw over it and survive when it is hidden. The coins that fly
 * on a reward get a canvas of their own, built by a separate call.
 */
#include "game/scenes/MainMenuLayout.h"

#include <iterator>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Tween.h"
#include "game/ads/MoreGames.h"
#include "game/flow/DailyRun.h"
#include "game/menus/MainMenuScreen.h"
#include "game/menus/MenuOps.h"
#include "game/menus/PingPongTween.h"
#include "game/menus/RewardFlight.h"
#include "game/scenes/LoadingOverlay.h"
#include "game/scenes/StoreWidgets.h"
#include "game/scenes/UiKit.h"
#include "game/store/DoubleTapPowerController.h"
#include "game/store/StorePrices.h"

using namespace eng;
using ui::Place;
namespace anchor = ui::anchor;

namespace {

using store_ui::kAlert;
using store_ui::kCoinGold;
using store_ui::kVantrel;
using store_ui::Pill;

// Sizes in reference px: tiles and round buttons stay thumb-sized on a phone.
constexpr float kTile = 142;       // the four screen tiles
// Two columns and the gap take 300 + 12 + 300 = 612 px, which fits the narrowest reference width
// of 644 with 16 px left on each side.
constexpr float kTileWidth = 300;
constexpr float kTileGap = 12;
// Five slide-out slots and the menu button fit across the narrowest phone's reference width (644).
constexpr float kRound = 92;       // the slide-out buttons and the menu button
constexpr float kSlideStep = 100;  // spacing of the slide-out slots
constexpr float kTopBarY = -152;   // below the top-left banner (50 px) on a 360x640 phone

// The top bar: balance, free coins for a video, Vantrel charges.
void BuildTopBar(World& w, MainMenuScreen& menu, ObjectId items) {
  auto& coins = ui::Panel(w, "CoinPill", items, ui::palette::kShade, "button");
  // Positions are centres, so x is the 24 px margin plus half the width: the pill spans 24 to 234.
  // The free-coins button follows after a 12 px gap, from 246 to 382, and on a 644 px wide screen
  // the charges pill starts at 430.
  Place(coins, 24 + 105, kTopBarY, 210, 92, anchor::kTopLeft);
  menu.lifeTimecoins[0] = &Pill(w, coins, "coin", kCoinGold);

  auto& free = ui::MakeButton(w, MainMenuScreen::kRewardedBtnClick, items, "+" + std::to_string(store_prices::FreeCoins()), &menu,
                              MainMenuScreen::kRewardedBtnClick, ui::palette::kGo);
  menu.freeCoinsBtn = free.object();
  Place(free.object(), 24 + 210 + 12 + 68, kTopBarY, 136, 92, anchor::kTopLeft);
  auto& freeIcon = ui::Panel(w, "Picture", free.object().id(), ui::palette::kText, "video");
  Place(freeIcon, 30, 0, 40, 40, {0, 0.5f}).Get<Image>()->preserveAspect = true;
  if (SceneObject* label = free.object().FindChild("Label")) {
    // The picture spans 10 to 50 px from the button's left edge, so the label begins at 50, right
    // where it ends. Change one and the other must follow.
    label->Get<RectTransform>()->Stretch(50, 0, 6, 0);
    label->Get<Text>()->fontSize = 32;
  }

  auto& charges = ui::Panel(w, MainMenuScreen::kDoubleTapPowerCallBack, items, ui::palette::kShade, "button");
  Place(charges, -24 - 95, kTopBarY, 190, 92, anchor::kTopRight);
  // The whole pill is the button; the green plus is only a picture on it and has no click of its
  // own.
  charges.Add<Button>().AddOnClick(menu, MainMenuScreen::kDoubleTapPowerCallBack);
  menu.vantrelPurchaseNo = &Pill(w, charges, "vantrel", kVantrel);
  auto& plus = ui::Panel(w, "Plus", charges.id(), ui::palette::kGo, "button");
  Place(plus, -30, 0, 44, 44, {1, 0.5f});
  ui::Label(w, "Label", plus.id(), "+", 36, ui::ReadableOn(ui::palette::kGo), true);
}

// Title and best score.
void BuildTitle(World& w, MainMenuScreen& menu, ObjectId items) {
  Place(ui::Styled(w, "Title", items, "VANTREL DASH", ui::style::kTitle).object(), 0, 400, 620, 130);
  // The best score opens the best runs: the arrow says it goes somewhere.
  auto& best = ui::Panel(w, "Best", items, ui::palette::kShade, "button");
  Place(best, 0, 286, 400, ui::kMinControlSize);
  best.Add<Button>().AddOnClick(menu, MainMenuScreen::kBestRunsCallBack);
  Place(ui::Panel(w, "Picture", best.id(), ui::palette::kText, "arrow_right"), -34, 0, 44, 44, {1, 0.5f});
  ui::TextStyle captionLook = ui::style::kOverWorld;
  captionLook.size = 34;
  captionLook.color = ui::palette::kAccent;
  Text& caption = ui::Styled(w, "Caption", best.id(), "BEST", captionLook);
  caption.alignment.h = HAlign::Right;
  // Caption and score meet around a fixed seam on the 400 px plate: the caption is right-aligned
  // and ends at 184, the score is left-aligned and runs from 200 to 344, where the arrow's box
  // starts. A longer score therefore grows towards the arrow and leaves the caption in place.
  caption.object().Get<RectTransform>()->Stretch(0, 0, 216, 0);
  menu.bestCaption = &caption;
  ui::TextStyle scoreLook = ui::style::kOverWorld;
  scoreLook.size = 48;
  Text& score = ui::Styled(w, "highScoretext", best.id(), "0", scoreLook);
  score.alignment.h = HAlign::Left;
  score.object().Get<RectTransform>()->Stretch(200, 0, 56, 0);
  menu.highScoretext = &score;
  // Slot 0 is the coin balance and slot 1 is this label, which highScoretext also points to. A
  // write through either field changes the same text, so the last one wins.
  menu.lifeTimecoins[1] = &score;  // one label shows the best score
}

// The four screens: store, runner looks, missions (pulses while a reward waits), daily word.
void BuildTiles(World& w, MainMenuScreen& menu, ObjectId items) {
  struct Tile {
    const char* op;
    Name picture;
    const char* caption;
  };
  // The order matters: the loop below gives the pulse, the badge and the menu's handles by index,
  // so missions must stay at 2 and the daily word at 3.
  const Tile tiles[] = {
      {MainMenuScreen::kStoreCallBack, "bag", "STORE"},
      {MainMenuScreen::kCharacterSelectCallBack, "look_0", "RUNNERS"},
      {MainMenuScreen::kMissionPanelClick, "flag", "MISSIONS"},
      {MainMenuScreen::kDailyChallengeBtnCallBack, "calendar", "DAILY"},
  };
  // Two by two: wide enough for captions a thumb can read.
  for (int i = 0; i < 4; ++i) {
    // The operation's name also serves as the object's name, so renaming an operation renames its
    // tile.
    Button& b = ui::IconButton(w, tiles[i].op, items, tiles[i].picture, tiles[i].caption, &menu, tiles[i].op);
    SceneObject& o = b.object();
    // Even indexes go left and odd ones right, at x = -156 and 156; the first two form the upper
    // row at y = 60, the others the lower row at -74. With a height of 142 - 18 = 124, the rows
    // are 10 px apart.
    Place(o, (i % 2 == 0 ? -1 : 1) * (kTileWidth + kTileGap) / 2, i < 2 ? 60 : -74, kTileWidth, kTile - 18);
    if (i >= 2) {
      // The missions and daily word tiles pulse to call the player; off until there is a reason.
      auto& pulse = o.Add<PingPongTween>();
      auto& tween = o.Add<Tween>();
      // The tween covers one stretch, from normal size to 1.1 in 0.45 s, and reports its finish to
      // the pulse component, which has to be added first to be bound here.
      tween.Scale(Vec3::One(), Vec3{1.1f, 1.1f, 1}).OnFinished(pulse, PingPongTween::kTurn);
      tween.duration = 0.45;
      tween.ease = Ease::InOutQuad;
      tween.SetEnabled(false);
    }
    if (i == 2) {
      menu.missionBtn = o;
      auto& mark = ui::Panel(w, "missionCompleteSplash", o.id(), kAlert, "card");
      // The 44 px badge is centred 8 px inside the tile's corner, so it sticks out by 14 px on
      // both sides.
      Place(mark, -8, -8, 44, 44, anchor::kTopRight);
      ui::Label(w, "Label", mark.id(), "!", 32, ui::palette::kText, true);
      mark.SetActive(false);
      menu.missionCompleteSplash = mark;
    }
    if (i == 3) menu.dailyChallengeBtn = o;
  }
}

// The menu button and the buttons that slide out of it to its right: the settings first, the
// data-use setting last.
void BuildSlideOut(World& w, MainMenuScreen& menu, ObjectId items) {
  // The resting place of the menu button and of the five tucked-in buttons: x = 30 + 46 = 76.
  // Slots open at 176, 276, 376, 476 and 576, so the last button ends at 622, inside the 644 px
  // width.
  const Vec2 home{30 + kRound / 2, 180};
  struct Slot {
    const char* op;
    Name picture;
  };
  const Slot slots[] = {{MainMenuScreen::kSettingsBtnCallBack, "gear"},
                        {menu_ops::kSound, "sound_on"},
                        {MainMenuScreen::kLikeBtnCallBack, "heart"},
                        {MainMenuScreen::kMoreGamesBtnCallBack, "tiles"},
                        {MainMenuScreen::kOnWithdrawButtonClicked, "lock"}};
  for (int i = 0; i < static_cast<int>(std::size(slots)); ++i) {
    auto& b = ui::Panel(w, slots[i].op, items, ui::palette::kPanel, "button");
    const Vec2 out{home.x + (i + 1) * kSlideStep, home.y};
    Place(b, home.x, home.y, kRound, kRound, anchor::kBottomLeft);
    b.Add<Button>().AddOnClick(menu, slots[i].op);
    auto& pic = ui::Panel(w, "Picture", b.id(), ui::palette::kText, slots[i].picture);
    Place(pic, 0, 0, 64, 64).Get<Image>()->preserveAspect = true;
    // The sound picture is recognised by its name in the table above. If that name changes there
    // but not here, _SoundImage is never set.
    if (slots[i].picture == Name("sound_on")) menu._SoundImage = pic.Get<Image>();
    auto& tween = b.Add<Tween>();
    // Position and scale run in one tween, so a button grows as it leaves the menu button. Each of
    // the five reports its own finish to the menu, so kSlideInDone can arrive once per button.
    tween.Move(home, out).Scale(Vec3{0.4f, 0.4f, 1}, Vec3::One()).OnFinished(menu, MainMenuScreen::kSlideInDone);
    tween.duration = 0.25;
    // Puts the button at the start of its slide, small and at home, before it is first shown.
    tween.ResetToBeginning();
    // Only the tweens are stored, in slot order, so the menu reaches the buttons through them.
    menu.btns.push_back(&tween);
    b.SetActive(false);
  }
  // Made last, so it draws over the tucked-in buttons.
  auto& menuBtn = ui::Panel(w, MainMenuScreen::kMenuBtnCallBack, items, ui::palette::kPanel, "button");
  Place(menuBtn, home.x, home.y, kRound, kRound, anchor::kBottomLeft);
  menuBtn.Add<Button>().AddOnClick(menu, MainMenuScreen::kMenuBtnCallBack);
  Place(ui::Panel(w, "Picture", menuBtn.id(), ui::palette::kText, "menu"), 0, 0, 60, 60);
}

// The Vantrel offer: charges for coins, or the store when the coins do not reach.
void BuildOffer(World& w, MainMenuScreen& menu, ObjectId root) {
  auto& card = ui::PopupCard(w, "doulbeTapClick", root, 620, 760);
  // The card's parent is the shade that covers the screen. The controller sits on the shade and
  // the menu keeps a handle to it, so one switch shows or hides shade, card and controller
  // together.
  SceneObject& panel = *card.parentObject();
  menu.doubleTapOffer = panel;
  auto& offer = panel.Add<DoubleTapPowerController>();
  Place(ui::Panel(w, "Picture", card.id(), ui::palette::kText, "vantrel"), 0, 270, 150, 150)
      .Get<Image>()->preserveAspect = true;
  Place(ui::Label(w, "Title", card.id(), "Vantrel run", 52, store_ui::kVantrelText, true).object(), 0, 160, 580, 70);
  Text& how = ui::Styled(w, "Text", card.id(), "Double tap in a run: a new look, and the next crash is forgiven.",
                         ui::style::kCaption);
  Place(how.object(), 0, 80, 560, 100);
  menu.vantrelOfferText = &how;

  // What is owned and what there is to spend.
  auto& owned = ui::Node(w, "Owned", card.id());
  Place(owned, -140, -20, 240, 80);
  Place(ui::Styled(w, "Caption", owned.id(), "You have", ui::style::kCaption).object(), 0, 30, 240, 36);
  Text& chargeCount = ui::Label(w, "doublePowerText", owned.id(), "0", 48, store_ui::kVantrelText, true);
  Place(chargeCount.object(), 0, -14, 240, 56);
  offer.doublePowerText = &chargeCount;
  auto& balance = ui::Node(w, "Balance", card.id());
  Place(balance, 140, -20, 240, 80);
  Place(ui::Styled(w, "Caption", balance.id(), "Coins", ui::style::kCaption).object(), 0, 30, 240, 36);
  Text& coinCount = ui::Label(w, "coinsText", balance.id(), "0", 48, kCoinGold, true);
  Place(coinCount.object(), 0, -14, 240, 56);
  offer.coinsText = &coinCount;

  // Read once and used for both the buy button and the store hint, so the two texts cannot
  // disagree.
  const std::string price = std::to_string(store_prices::VantrelCharge());
  auto& buy = ui::MakeButton(w, DoubleTapPowerController::kDoubleTapBuyerCallBack, card.id(), "Buy 1 for " + price, &offer,
                             DoubleTapPowerController::kDoubleTapBuyerCallBack, ui::palette::kGo);
  Place(buy.object(), 0, -160, 440, 110);
  offer.coinBtn = buy.object();
  menu.doubleTapBuyerBtn = buy.object();
  // Takes the same rect as the buy button, and both are active as built. The controller and the
  // menu each hold handles to the two, because only one should be seen at a time.
  auto& toStore = ui::MakeButton(w, MainMenuScreen::kDoubleTapStoreBtnCallBack, card.id(), "Open the store", &menu,
                                 MainMenuScreen::kDoubleTapStoreBtnCallBack);
  // A second handler on the same button: a click goes to the menu, which was bound first, and to
  // the offer's controller as well.
  toStore.AddOnClick(offer, DoubleTapPowerController::kStoreBtnCallBack);
  Place(toStore.object(), 0, -160, 440, 110);
  // A child of the store button, so the price hint shows and hides with it. Its position counts
  // from the button's centre, which puts it just above the button.
  Place(ui::Styled(w, "Hint", toStore.object().id(), "A charge costs " + price + " coins", ui::style::kCaption).object(),
        0, 80, 480, 44);
  offer.storeBtn = toStore.object();
  menu.doubleTapStoreBtn = toStore.object();
  Place(ui::MakeButton(w, DoubleTapPowerController::kCloseDoubleTapPopUp, card.id(), "Close", &offer,
                       DoubleTapPowerController::kCloseDoubleTapPopUp, ui::palette::kMuted)
            .object(),
        0, -300, 300, 96);

  // At 520 px wide and centred at y = -20, the notice spans exactly the two count columns, from
  // -260 to 260. It is made last so that it draws over them.
  auto& notice = store_ui::CoinNoticeBox(w, card.id(), 0, -20, 520, 150);
  notice.SetName("notEnoghCoins");
  offer.notEnoughCoins = notice;
  panel.SetActive(false);
}

// A notice: title, text and an OK bound to `okOp` of the component `T` it adds on its shade; the
// shade starts hidden.
template <class T>
T& Notice(World& w, ObjectId root, std::string_view name, std::string_view title, std::string_view text, Name okOp,
          T* target = nullptr) {
  auto& card = ui::PopupCard(w, name, root, 600, 420);
  SceneObject& shade = *card.parentObject();
  // With a target, the OK button calls that existing component and nothing is added. Without one,
  // a new T goes on the shade and becomes inactive with it. The return value is the owner of the
  // operation, so its object is the shade only in the second case.
  T& owner = target ? *target : shade.Add<T>();
  Place(ui::Label(w, "Title", card.id(), title, 44, ui::palette::kText, true).object(), 0, 120, 560, 70);
  Place(ui::Styled(w, "Text", card.id(), text, ui::style::kCaption).object(), 0, 25, 560, 110);
  Place(ui::MakeButton(w, okOp.str(), card.id(), "OK", &owner, okOp).object(), 0, -120, 260, 96);
  shade.SetActive(false);
  return owner;
}

// The data-use setting: the player's answer can be changed at any time, yes or no.
void BuildConsentSetting(World& w, MainMenuScreen& menu, ObjectId root) {
  auto& card = ui::PopupCard(w, "SettingsPopup", root, 620, 480);
  Place(ui::Label(w, "Title", card.id(), "Your data", 44, ui::palette::kText, true).object(), 0, 150, 580, 70);
  Place(ui::Styled(w, "Text", card.id(), "Personalised ads and play analytics help us make the game better. Allow them?",
                   ui::style::kCaption)
            .object(),
        0, 40, 560, 140);
  Place(ui::MakeButton(w, "SettingsYesButton", card.id(), "Yes", &menu, MainMenuScreen::kOnSettingsYesClicked,
                       ui::palette::kGo)
            .object(),
        -140, -140, 250, 96);
  Place(ui::MakeButton(w, "SettingsNoButton", card.id(), "No", &menu, MainMenuScreen::kOnSettingsNoClicked,
                       ui::palette::kMuted)
            .object(),
        140, -140, 250, 96);
  SceneObject& shade = *card.parentObject();
  shade.SetActive(false);
  // Both answers go to the menu, which needs this handle to the shade to show or hide the popup.
  menu.SettingsPopup = shade;
}

// The offer is nested in the overlay and is hidden only through it as built. Activating the
// overlay therefore brings up the offer too, unless the offer has been switched off.
void BuildLoading(World& w, MainMenuScreen& menu, ObjectId root) {
  const LoadingOverlay overlay =
      BuildLoadingOverlay(w, root, menu, MainMenuScreen::kOnRewardedVideo2xClicked, MainMenuScreen::kOnNoButtonClicked,
                          "Double the coins of this run?");
  menu.Loading = overlay.loading;
  menu.popup2xLoading = overlay.offer;
}

}  // namespace

// The component comes first because the helpers bind clicks to it. After that, creation order is
// drawing order: items, the star, the popups, and the loading overlay on top of them all.
ObjectId BuildMainMenuScreen(World& w) {
  auto& root = ui::Node(w, "MainMenu", {});
  root.SetTag(MainMenuScreen::kTag);  // the free-coins reward finds the menu by it
  auto& menu = root.Add<MainMenuScreen>();
  menu.state = ScreenState::MainMenu;
  menu.isPopup = false;

  // The menu's own items; the 3D scene behind them shows the track and the runner's world.
  auto& items = ui::Node(w, "mainitmes", root.id());
  // Hiding this one node clears the title, tiles and buttons, while popups under the root can stay
  // up.
  menu.mainitmes = items;
  BuildTopBar(w, menu, items.id());
  BuildTitle(w, menu, items.id());
  BuildTiles(w, menu, items.id());
  // Today's track, between the best score and the tiles.
  auto& daily = root.Add<DailyRun>();
  Button& dailyButton = ui::MakeButton(w, "DailyRunButton", items.id(), "Daily run", &daily, DailyRun::kDailyRunClicked);
  Place(dailyButton.object(), 0, 187, 460, 96);
  Text* dailyLabel = dailyButton.object().FindChild("Label")->Get<Text>();
  dailyLabel->fontSize = 34;
  // This is the button's own label, so whatever the daily run writes to bestText replaces the
  // words "Daily run".
  daily.bestText = dailyLabel;
  Place(ui::MakeButton(w, MainMenuScreen::kPlayButtonClicked, items.id(), "PLAY", &menu, MainMenuScreen::kPlayButtonClicked, ui::palette::kGo).object(),
        0, -250, 460, 140);
  auto& hint = ui::Panel(w, "Hint", items.id(), ui::palette::kShade, "button");
  Place(hint, 0, -372, 620, 84);
  Text& steer = ui::Styled(w, "Label", hint.id(), "Swipe to dodge, jump and roll.\nDouble tap for the Vantrel run.",
                           ui::style::kCaption);
  steer.color = ui::palette::kText;
  menu.steerHint = &steer;
  BuildSlideOut(w, menu, items.id());

  auto& done = ui::Panel(w, "doneParticle", root.id(), ui::palette::kText, "star_gold");
  Place(done, 0, 0, 260, 260).Get<Image>()->preserveAspect = true;
  done.SetActive(false);
  menu.doneParticle = done;

  BuildOffer(w, menu, root.id());
  Notice<MainMenuScreen>(w, root.id(), "videoAdsPopUp", "No video right now",
                         "There is no video to watch yet. Try again in a moment.", menu_ops::kDisableAdsPopUp, &menu);
  // Notice returned the menu here, whose object is the root, so the shade has to be looked up by
  // name. The name must match the one passed above, as the result is used without a null check.
  // More games needs no lookup: its component was added on the shade itself.
  menu.videoAdsPopUp = *w.Get(root.id())->FindChild("videoAdsPopUp");
  menu.moreGamesPopup = Notice<MoreGames>(w, root.id(), "moreGamesPopup", "More games",
                                          "More of our games are on their way.", MoreGames::kOnMoreGamesCross)
                            .object();
  BuildConsentSetting(w, menu, root.id());
  BuildLoading(w, menu, root.id());
  return root.id();
}

// The component lives on the canvas, which stays active, while the pieces and the gain text start
// hidden. No positions are set here; placing them is left to the flight.
void BuildRewardFlight(World& w) {
  auto& canvasObj = ui::Node(w, "RewardCanvas", {});
  canvasObj.Add<Canvas>().sortOrder = 45;  // over the screens and their popups, under the data-use popup
  auto& flight = canvasObj.Add<RewardFlight>();
  // The number of coins follows the size of the pieces container. Each slot is taken by reference
  // so that the new object is stored in the component and not in a copy.
  for (ObjRef& piece : flight.pieces) {
    auto& o = ui::Panel(w, "Piece", canvasObj.id(), ui::palette::kText, "coin");
    Image& image = *o.Get<Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;  // the controls below keep working while it flies
    o.SetActive(false);
    piece = o;
  }
  Text& gain = ui::Styled(w, "Gain", canvasObj.id(), "", ui::style::kOverWorld);
  gain.object().SetActive(false);
  flight.gain = &gain;
}

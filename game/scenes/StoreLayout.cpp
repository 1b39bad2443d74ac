/*
 * Builds the power store and character selection, two full-screen menus, out of the shared ui and
 * store_ui widgets. Each builder first calls BuildHeader, which makes the screen's root and puts
 * its component on it. The builder then hangs the remaining widgets under that root and writes
 * references to them into the component's fields, so the component can update them without
 * searching. Buttons are bound to the same component by operation name, which is why the header
 * has to come before everything else.
 */
#include "game/scenes/StoreLayout.h"

#include "engine/Engine.h"
#include "game/menus/MenuOps.h"
#include "game/scenes/StoreWidgets.h"
#include "game/scenes/UiKit.h"
#include "game/store/CharacterSelection.h"
#include "game/store/StoreManagers.h"

using namespace eng;
using store_ui::kCoinGold;
using ui::Place;
namespace anchor = ui::anchor;

namespace {

constexpr float kHeaderY = -152;  // below the top-left banner (50 px) on a 360x640 phone

// A full-screen screen root with a back button, a title and a balance pill; returns the pill's number.
struct Header {
  SceneObject* root = nullptr;
  Text* balance = nullptr;
  // Kept apart from the number inside it so that a screen can make the whole pill clickable, as
  // the store does.
  SceneObject* balancePill = nullptr;
};
template <class Screen>
Header BuildHeader(World& w, Screen*& screen, ScreenState state, std::string_view title, Name backOp) {
  Header h;
  auto& root = ui::Panel(w, ScreenStateName(state), {}, ui::palette::kNight);
  h.root = &root;
  // The caller's pointer is null until this line. The back button below binds to the component, so
  // this has to run first.
  screen = &root.Add<Screen>();
  screen->state = state;
  screen->isPopup = false;
  auto& back = ui::Panel(w, backOp.str(), root.id(), ui::palette::kPanel, "button");
  // Offsets go to the button's centre: 24 of margin plus half of its width of 100 leaves its left
  // edge 24 from the screen's edge. The pill mirrors this on the right with half of 200.
  Place(back, 24 + 50, kHeaderY, 100, 90, anchor::kTopLeft);
  back.Add<Button>().AddOnClick(*screen, backOp);
  Place(ui::Panel(w, "Picture", back.id(), ui::palette::kText, "arrow_left"), 0, 0, 56, 56);
  // The title sits on a row of its own. The back button reaches down to -197 and the title,
  // centred at -252 and 70 high, starts at -217.
  Place(ui::Label(w, "Title", root.id(), title, 52, ui::palette::kAccent, true).object(), 0, kHeaderY - 100, 500, 70,
        anchor::kTop);
  auto& pill = ui::Panel(w, "CoinPill", root.id(), ui::palette::kShade, "button");
  Place(pill, -24 - 100, kHeaderY, 200, 92, anchor::kTopRight);
  h.balance = &store_ui::Pill(w, pill, "coin", kCoinGold);
  h.balancePill = &pill;
  return h;
}

// One power's row: picture, name, how long it lasts, its bar of six steps and the step button.
void PowerRow(World& w, StoreManagers& store, ObjectId parent, float y, std::string_view name, Name picture,
              Name buyOp, Ref<Image>& bar, Ref<Text>& price, Ref<Button>& button, Ref<Text>& time) {
  // The power's name serves twice, as the card's object name and as its visible title.
  auto& card = ui::Panel(w, name, parent, ui::palette::kPanel, "card");
  Place(card, 0, y, 620, 210);
  // With the anchor {0, 0.5f}, x counts from the card's left edge: the picture covers 25 to 135,
  // the texts 155 to 395, and the buy button starts at 440 of the 620.
  Place(ui::Panel(w, "Picture", card.id(), ui::palette::kText, picture), 80, 20, 110, 110, {0, 0.5f})
      .Get<Image>()->preserveAspect = true;
  Text& title = ui::Label(w, "Name", card.id(), name, 40, ui::palette::kText, true);
  title.alignment.h = HAlign::Left;
  Place(title.object(), 155 + 120, 60, 240, 56, {0, 0.5f});
  Text& lasts = ui::Styled(w, "Lasts", card.id(), "Lasts 7 s", ui::style::kCaption);
  lasts.alignment.h = HAlign::Left;
  Place(lasts.object(), 155 + 120, 14, 240, 40, {0, 0.5f});
  time = &lasts;

  // The bar, marked in six steps.
  auto& back = ui::Panel(w, "BarBack", card.id(), ui::palette::kShade, "bar");
  Place(back, 40 + 200, -62, 400, 30, {0, 0.5f});
  auto& fill = ui::Panel(w, "Bar", back.id(), store_ui::kVantrel, "bar");
  Image& fillImage = *fill.Get<Image>();
  fillImage.fillMethod = FillMethod::Horizontal;
  fillImage.fillOrigin = FillOrigin::Left;
  // The fill covers all of BarBack and is cut off from the right by its amount, so at 0 the bar
  // looks empty until the store sets the bought steps.
  fillImage.SetFillAmount(0);
  bar = &fillImage;
  // Six steps need five dividers, placed from the bar's centre: i = 1 lands at about -133, i = 3
  // at 0 and i = 5 at about 133. A different number of steps means changing both the loop's limit
  // and the divisor.
  for (int i = 1; i < 6; ++i)
    Place(ui::Panel(w, "Step", back.id(), ui::palette::kPanel), -200 + i * 400.0f / 6, 0, 4, 30);

  // The caption starts empty because it becomes the price, which the store writes through the
  // reference taken below.
  Button& buy = ui::MakeButton(w, buyOp.str(), card.id(), "", &store, buyOp, ui::palette::kGo);
  Place(buy.object(), -20 - 80, 20, 160, 100, {1, 0.5f});
  button = &buy;
  Place(ui::Panel(w, "Picture", buy.object().id(), ui::palette::kText, "coin"), 28, 0, 40, 40, {0, 0.5f});
  // MakeButton names its caption child "Label". If that name changes, this block is skipped and
  // the price reference stays unset.
  if (SceneObject* label = buy.object().FindChild("Label")) {
    // The left inset of 50 keeps the price clear of the coin, which covers 8 to 48.
    label->Get<RectTransform>()->Stretch(50, 0, 8, 0);
    label->Get<Text>()->fontSize = 34;
    price = label->Get<Text>();
  }
}

// The coins panel: the balance and where coins come from.
void BuildCoinsPanel(World& w, StoreManagers& store, ObjectId root) {
  auto& card = ui::PopupCard(w, "storeImage", root, 600, 560);
  // PopupCard returns the inner card, but its parent is the full-screen shade. The store must hold
  // the shade, since hiding only the card would leave the screen darkened.
  SceneObject& panel = *card.parentObject();
  store.storeImage = panel;
  Place(ui::Label(w, "Title", card.id(), "Your coins", 44, ui::palette::kText, true).object(), 0, 200, 540, 64);
  auto& pill = ui::Panel(w, "Balance", card.id(), ui::palette::kShade, "button");
  Place(pill, 0, 110, 260, 90);
  // The balance is shown in two places: slot 0 is the header's pill and slot 1 this one, so a
  // change of coins has to update both.
  store.lifeTimecoins[1] = &store_ui::Pill(w, pill, "coin", kCoinGold);
  Place(ui::Styled(w, "Text", card.id(),
                   "Collect coins in your runs, claim missions and the daily word, or watch a video on the main menu "
                   "for free coins.",
                   ui::style::kCaption)
            .object(),
        0, -20, 520, 150);
  Place(ui::MakeButton(w, StoreManagers::kCrossStoreShowCallBack, card.id(), "OK", &store, StoreManagers::kCrossStoreShowCallBack)
            .object(),
        0, -190, 260, 96);
  panel.SetActive(false);
}

}  // namespace

ObjectId BuildStoreScreen(World& w) {
  StoreManagers* store = nullptr;
  // The type of `store` picks the component that BuildHeader creates, and the pointer is valid
  // from here on.
  Header h = BuildHeader(w, store, ScreenState::STORE, "STORE", StoreManagers::kCloseStoreCallBack);
  ObjectId root = h.root->id();
  store->lifeTimecoins[0] = h.balance;
  // Here the header's pill is also a button. It takes the name of its operation, as the other
  // buttons on this screen do.
  h.balancePill->SetName(StoreManagers::kStoreShowCallBack);
  h.balancePill->Add<Button>().AddOnClick(*store, StoreManagers::kStoreShowCallBack);

  Place(ui::Styled(w, "Hint", root, "Each step makes a power last longer in every run.", ui::style::kCaption).object(), 0,
        325, 600, 70);
  // Rows are 220 apart and each card is 210 high, which leaves 10 between them. Each call fills
  // the four references of one power, so bar, price, button and time must all belong to the same
  // one.
  PowerRow(w, *store, root, 175, "Magnet", "magnet", StoreManagers::kBuyMagnet, store->MagnetBar, store->magnetCoinText,
           store->magnetBuy, store->magnetTime);
  PowerRow(w, *store, root, -45, "Jetpack", "jetpack", StoreManagers::kBuyFlyingJet, store->fireBar, store->jetCoinText,
           store->jetBuy, store->jetTime);
  PowerRow(w, *store, root, -265, "Double coins", "2x", StoreManagers::kBuyDoubleCoins, store->DoubleCoinsBar,
           store->doubleCoinText, store->doubleCoinsBuy, store->doubleCoinsTime);

  auto& star = ui::Panel(w, "doneStarParticle", root, ui::palette::kText, "star_gold");
  Place(star, 0, 0, 170, 170).Get<Image>()->preserveAspect = true;
  // The star lies over the middle row, so it must not catch taps meant for the controls under it.
  star.Get<Image>()->raycastTarget = false;
  star.SetActive(false);
  store->doneStarParticle = star;
  store->notEnoughCoin = store_ui::CoinNoticeBox(w, root, 0, 0, 600, 160);  // over the whole buy button it answers
  BuildCoinsPanel(w, *store, root);
  return root;
}

ObjectId BuildCharacterScreen(World& w) {
  CharacterSelection* chars = nullptr;
  // The back operation comes from menu_ops, yet it is bound to the CharacterSelection component
  // like this screen's other buttons.
  Header h = BuildHeader(w, chars, ScreenState::CharacterSelection, "RUNNERS", menu_ops::kHomeBtnCallBack);
  ObjectId root = h.root->id();
  chars->coinText = h.balance;

  // The look on display between its two arrows, clear of the title on a 360x640 phone.
  constexpr float kStageY = 95;
  auto& stage = ui::Panel(w, "Stage", root, ui::palette::kPanel, "card");
  Place(stage, 0, kStageY, 420, 480);
  auto& portrait = ui::Panel(w, "portrait", stage.id(), ui::palette::kText, "look_0");
  Place(portrait, 0, 40, 300, 360).Get<Image>()->preserveAspect = true;
  chars->portrait = portrait.Get<Image>();
  auto& lock = ui::Panel(w, "lockMark", stage.id(), ui::palette::kText, "lock");
  Place(lock, -40, -40, 80, 80, anchor::kTopRight);
  chars->lockMark = lock;
  Text& name = ui::Label(w, "lookName", stage.id(), "Classic", 44, ui::palette::kText, true);
  Place(name.object(), 0, -195, 400, 64);
  chars->lookName = &name;
  // One pass for each side, previous first. Name, operation, position and picture all follow from
  // `next`, so the two arrows cannot drift apart.
  for (bool next : {false, true}) {
    auto& arrow = ui::Panel(w, next ? CharacterSelection::kNext : CharacterSelection::kPrevious, root, ui::palette::kPanel, "button");
    Place(arrow, next ? 265 : -265, kStageY, 96, 160);
    arrow.Add<Button>().AddOnClick(*chars, next ? CharacterSelection::kNext : CharacterSelection::kPrevious);
    // The component gets the arrow's picture, not the button behind it, so what it changes through
    // this reference affects the glyph alone.
    auto& picture = ui::Panel(w, "Picture", arrow.id(), ui::palette::kText, next ? "arrow_right" : "arrow_left");
    Place(picture, 0, 0, 60, 60);
    (next ? chars->nextArrow : chars->previousArrow) = picture.Get<Image>();
  }

  // The perk of looks 3 and 4.
  auto& perk = ui::Panel(w, "powerUpText", root, ui::palette::kShade, "button");
  Place(perk, 0, -210, 460, 70);
  chars->powerUpText = perk;
  // Both perk labels stretch over the same pill and start active. Only one may be shown at a time,
  // or the texts overlap.
  chars->doubleCoinsText = ui::Label(w, "doubleCoinsText", perk.id(), "2x COINS in every run", 32, kCoinGold, true).object();
  chars->doubleScoreText =
      ui::Label(w, "doubleScoreText", perk.id(), "2x SCORE in every run", 32, ui::palette::kAccent, true).object();

  // Pick an owned look, or buy a locked one (the same control place).
  Button& pick = ui::MakeButton(w, CharacterSelection::kPlay, root, "PICK", chars, CharacterSelection::kPlay);
  Place(pick.object(), 0, -310, 420, 110);
  chars->selectBtn = pick.object();
  if (SceneObject* label = pick.object().FindChild("Label")) chars->selectLabel = label->Get<Text>();
  // This button has the same rectangle and the same operation as the pick button, and both start
  // active. The component must show one and hide the other, and kPlay has to serve for picking as
  // well as buying.
  Button& buy = ui::MakeButton(w, "Play1", root, "", chars, CharacterSelection::kPlay);
  Place(buy.object(), 0, -310, 420, 110);
  chars->coinBtn = buy.object();
  // "BUY", a coin and the price, in a row.
  Text& buyCaption = ui::Label(w, "Caption", buy.object().id(), "BUY", 40, ui::ReadableOn(ui::palette::kAccent), true);
  // Measured from the button's left edge, "BUY" covers 50 to 170, the coin 174 to 226, and the
  // price starts at 236. Widening one of them means moving those after it.
  Place(buyCaption.object(), 110, 0, 120, 60, {0, 0.5f});
  Place(ui::Panel(w, "Picture", buy.object().id(), ui::palette::kText, "coin"), 200, 0, 52, 52, {0, 0.5f});
  if (SceneObject* label = buy.object().FindChild("Label")) {
    label->Get<RectTransform>()->Stretch(236, 0, 10, 0);
    label->Get<Text>()->alignment.h = HAlign::Left;
    chars->lookPriceText = label->Get<Text>();
  }

  Place(ui::MakeButton(w, CharacterSelection::kGamePlayCallBack, root, "PLAY", chars, CharacterSelection::kGamePlayCallBack,
                       ui::palette::kGo)
            .object(),
        0, -440, 420, 110);
  // Centred on the stage, so the notice appears over the portrait and leaves the buy button below
  // uncovered.
  chars->notEnoughCoin = store_ui::CoinNoticeBox(w, root, 0, kStageY, 440, 200);  // clear of the side arrows
  return root;
}

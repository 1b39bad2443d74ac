#include "game/scenes/MainMenuLayout.h"

#include "engine/Engine.h"
#include "game/menus/MainMenuScreen.h"
#include "game/scenes/UiKit.h"

using namespace eng;

namespace {
SceneObject& Place(SceneObject& o, float x, float y, float w, float h) {
  o.Get<RectTransform>()->SetRect(x, y, w, h);
  return o;
}
}  // namespace

ObjectId BuildMainMenuScreen(World& w) {
  auto& root = ui::Node(w, "MainMenu", {});
  auto& menu = root.Add<MainMenuScreen>();
  menu.state = ScreenState::MainMenu;
  menu.isPopup = false;

  // The menu's own items; the 3D scene behind them shows the track and the runner's world.
  auto& items = ui::Node(w, "mainitmes", root.id());
  menu.mainitmes = items;
  auto& title = ui::Label(w, "Title", items.id(), "VANTREL DASH", 84, ui::palette::kAccent, true);
  Place(title.object(), 0, 430, 680, 130);
  auto& best = ui::Label(w, "highScoreText", items.id(), "Best 0", 40, ui::palette::kText, true);
  Place(best.object(), 0, 330, 400, 60);
  menu.highScoreText = &best;
  auto& coinIcon = ui::Panel(w, "CoinIcon", items.id(), ui::palette::kText, "coin");
  Place(coinIcon, -60, 260, 56, 56).Get<Image>()->preserveAspect = true;
  auto& coins = ui::Label(w, "coinsText", items.id(), "0", 40, ui::palette::kAccent, true);
  coins.alignment.h = HAlign::Left;
  Place(coins.object(), 90, 260, 200, 60);
  menu.coinsText = &coins;
  Place(ui::MakeButton(w, "PlayButton", items.id(), "PLAY", &menu, "PlayButtonClicked", ui::palette::kGo).object(), 0,
        -330, 460, 140);
  auto& hint = ui::Label(w, "Hint", items.id(), "Swipe to dodge, jump and roll. Double tap for the Vantrel run.", 30,
                         ui::palette::kSoftText);
  Place(hint.object(), 0, -460, 600, 90);

  // The loading overlay and, over it, the double-reward offer.
  auto& loading = ui::Panel(w, "Loading", root.id(), ui::palette::kNight);
  menu.Loading = loading;
  Place(ui::Label(w, "Label", loading.id(), "Loading...", 56, ui::palette::kText, true).object(), 0, -420, 600, 80);
  auto& offer = ui::Panel(w, "popup2xLoading", loading.id(), ui::palette::kPanel, "card");
  menu.popup2xLoading = offer;
  Place(offer, 0, 60, 620, 560);
  Place(ui::Panel(w, "Picture", offer.id(), ui::palette::kText, "2x"), 0, 150, 160, 160).Get<Image>()->preserveAspect =
      true;
  Place(ui::Label(w, "Title", offer.id(), "Double the coins of this run?", 34, ui::palette::kText, true).object(), 0, 30,
        580, 60);
  Place(ui::Label(w, "Hint", offer.id(), "Watch a short video", 28, ui::palette::kSoftText).object(), 0, -20, 580, 44);
  Place(ui::MakeButton(w, "YesButton", offer.id(), "Watch", &menu, "OnRewardedVideo2xClicked", ui::palette::kGo).object(),
        -140, -170, 250, 100);
  Place(ui::MakeButton(w, "NoButton", offer.id(), "No thanks", &menu, "OnNoButtonClicked", ui::palette::kMuted).object(),
        140, -170, 250, 100);
  loading.SetActive(false);
  return root.id();
}

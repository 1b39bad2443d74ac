/*
 * Builds the widgets of the first scene and hands them to the components that run it. The canvas
 * gets the title, the progress bar and a save notice; a separate AutoLoadNextScene object then
 * receives pointers to the bar and the percentage text. The consent popup is built last, since its
 * buttons call the loader and the loader must exist by then. Popup and notice are both created
 * inactive, and when they show is left to their components.
 */
#include "game/scenes/LoadingScene.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "game/flow/AutoLoadNextScene.h"
#include "game/options/PlayerOptions.h"
#include "game/scenes/AdsSetup.h"
#include "game/scenes/UiKit.h"
#include "game/menus/MenuManager.h"
#include "game/save/SaveNotice.h"

using namespace eng;
using namespace ui;

namespace {

// The consent popup: a dimmed screen with a card; two button stages (accept, then OK).
void BuildConsentPopup(World& w, ObjectId canvas, AutoLoadNextScene& loader) {
  auto& popup = Panel(w, "GDPR_PopUp", canvas, palette::kShade);
  auto& card = Panel(w, "Card", popup.id(), palette::kPanel, "card");
  card.Get<RectTransform>()->SetRect(0, 0, 620, 760);

  auto& title = Label(w, "Title", card.id(), "Your privacy", 56, palette::kText, true);
  title.object().Get<RectTransform>()->SetRect(0, 300, 560, 80);
  auto& body = Label(w, "Body", card.id(),
                     "We use your device's data to show ads that fit you and to make the game better. "
                     "Tap Accept, then OK, to agree and start playing.",
                     34, palette::kSoftText);
  body.object().Get<RectTransform>()->SetRect(0, 120, 540, 260);  // clear of the policy link below

  auto& privacy = MakeButton(w, "PrivacyButton", card.id(), "Privacy Policy", &loader,
                             AutoLoadNextScene::kOnPrivacyButtonClicked, palette::kPanel);
  privacy.object().Get<RectTransform>()->SetRect(0, -60, 400, kMinControlSize);
  privacy.object().FindChild("Label")->Get<Text>()->color = palette::kLink;

  // Accept and AfterAccept share one rect, so switching which of them is active looks like the
  // button turning into the word "Accepted". Move or resize both together.
  auto& accept = MakeButton(w, "AcceptButton", card.id(), "Accept", &loader, AutoLoadNextScene::kAcceptedButtonClicked, palette::kAccent);
  accept.object().Get<RectTransform>()->SetRect(0, -170, 420, 100);
  auto& accepted = Label(w, "AfterAccept", card.id(), "Accepted", 40, palette::kGo, true);
  accepted.object().Get<RectTransform>()->SetRect(0, -170, 420, 100);
  accepted.object().SetActive(false);

  // The first of two OK buttons on the same spot. It has no target and no operation, so it only
  // holds the place; AfterOk, bound to the loader, is the one that acts.
  auto& ok = MakeButton(w, "OkButton", card.id(), "OK", nullptr, {}, palette::kMuted);
  ok.interactable = false;  // usable only after accepting
  ok.object().Get<RectTransform>()->SetRect(0, -290, 420, 100);
  auto& afterOk = MakeButton(w, "AfterOk", card.id(), "OK", &loader, AutoLoadNextScene::kOnOkButtonClicked, palette::kGo);
  afterOk.object().Get<RectTransform>()->SetRect(0, -290, 420, 100);
  afterOk.object().SetActive(false);

  // The buttons reach the loader through their operations; these handles are the way back, letting
  // it switch both button pairs and the popup as a whole.
  loader.GDPR_PopUp = popup;
  loader.AcceptButton = accept.object();
  loader.AfterAccept = accepted.object();
  loader.OkButton = ok.object();
  loader.AfterOk = afterOk.object();
  popup.SetActive(false);  // the loader decides at Begin
}

}  // namespace

void BuildLoadingScene(World& w) {
  player_options::ApplyTextSize(w);  // the player's text size from the first frame
  BuildAdsObjects(w, true);

  auto& canvas = Node(w, "Canvas", {});
  canvas.SetTag(MenuManager::kCanvasTag);
  canvas.Add<Canvas>();
  Panel(w, "Background", canvas.id(), palette::kNight);

  auto& title = Label(w, "Title", canvas.id(), "VANTREL DASH", 84, palette::kAccent, true);
  title.object().Get<RectTransform>()->SetRect(0, 260, 680, 140);
  auto& tagline = Label(w, "Tagline", canvas.id(), "Run. Dodge. Dash.", 40, palette::kSoftText);
  tagline.object().Get<RectTransform>()->SetRect(0, 160, 680, 60);

  auto& barObj = Panel(w, "LoaderSlider", canvas.id(), palette::kPanel, "bar");
  barObj.Get<RectTransform>()->SetRect(0, -380, 560, 44);
  auto& fill = Panel(w, "Fill", barObj.id(), palette::kAccent, "bar");
  auto& fillImage = *fill.Get<Image>();
  fillImage.fillMethod = FillMethod::Horizontal;
  auto& slider = barObj.Add<Slider>();
  // The bar only displays progress, so the player must not be able to drag it.
  slider.interactable = false;
  // The range matches the percentage text: a value of 40 stands for 40 %. Range and fill image are
  // set before the starting value, so that value meets a complete bar.
  slider.SetRange(0, 100);
  slider.SetFillImage(&fillImage);
  slider.SetValue(0);

  auto& progress = Label(w, "ProgressText", canvas.id(), "0 %", 40, palette::kText, true);
  progress.object().Get<RectTransform>()->SetRect(0, -450, 300, 60);

  // Said once a launch, while the game loads, and only for a save that cannot be written.
  auto& notice = Label(w, "SaveNotice", canvas.id(), SaveNotice::kText, 30, palette::kSoftText);
  notice.object().Get<RectTransform>()->SetRect(0, -20, 600, 130);
  notice.object().SetActive(false);
  // The component sits on the canvas, which stays active, and not on the label, which starts
  // inactive and has to be switched on from outside.
  canvas.Add<SaveNotice>().label = notice.object();

  auto& loaderObj = w.Create("AutoLoadNextScene");
  auto& loader = loaderObj.Add<AutoLoadNextScene>();
  loader.loaderSlider = &slider;
  loader.ProgressText = &progress;
  BuildConsentPopup(w, canvas.id(), loader);
}

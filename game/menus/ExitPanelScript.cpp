/*
 * Carries out the answers to the quit confirmation. Yes keeps the current run, then either asks
 * the world to quit or, where the settings rule that out, puts a thank-you card over this screen.
 * No pops the menu, and the card's button runs that same operation.
 */
#include "game/menus/ExitPanelScript.h"

#include "game/ads/AdsHandler.h"
#include "game/ads/CustomAnalytics.h"
#include "game/flow/RunEnd.h"
#include "game/menus/MenuManager.h"
#include "game/scenes/UiKit.h"
#include "game/settings/GameSettings.h"

ExitPanelScript::ExitPanelScript() {
  RegisterOp(kExitYesBtnCallBack, [this] { ExitYesBtnCallBack(); });
  RegisterOp(kExitNoBtnCallBack, [this] { ExitNoBtnCallBack(); });
}

void ExitPanelScript::Begin() {
  if (AdsHandler* ads = AdsHandler::Instance()) ads->ShowInterstitialAds();
  CustomAnalytics::logDesignEvent("Exit");
}

void ExitPanelScript::ExitYesBtnCallBack() {
  eng::Log::Info("Quit confirmed");
  run_end::Keep(world());  // whatever run is on counts before the program ends
  if (Settings().quitEndsProgram) {
    world().RequestQuit();
    return;
  }
  // A page cannot close its own tab: the player is thanked instead, with a way back.
  if (eng::SceneObject* shown = object().FindChild("ThanksPanel")) {
    // A card left by an earlier yes is found by its name and switched on again, so a second yes
    // does not stack another.
    shown->SetActive(true);
    return;
  }
  auto& card = ui::PopupCard(world(), "ThanksPanel", objectId(), 600, 420);
  ui::Place(ui::Styled(world(), "Title", card.id(), "Thanks for playing!", ui::style::kHeading).object(), 0, 110, 560,
            80);
  ui::Place(ui::Styled(world(), "Hint", card.id(), "You can close this tab now.", ui::style::kCaption).object(), 0, 20,
            560, 50);
  // The button names an operation registered in the constructor, with this component as its
  // target. The card hangs under this object.
  ui::Place(ui::MakeButton(world(), "BackToGameButton", card.id(), "Back to the game", this, kExitNoBtnCallBack,
                           ui::palette::kGo)
                .object(),
            0, -110, 460, 110);
}

void ExitPanelScript::ExitNoBtnCallBack() {
  if (MenuManager* m = MenuManager::Instance()) m->PopMenu();
}

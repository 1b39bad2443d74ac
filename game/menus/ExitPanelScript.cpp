#include "game/menus/ExitPanelScript.h"

#include "game/ads/AdsHandler.h"
#include "game/ads/CustomAnalytics.h"
#include "game/menus/MenuManager.h"
#include "game/scenes/UiKit.h"

ExitPanelScript::ExitPanelScript() {
  RegisterOp("ExitYesBtnCallBack", [this] { ExitYesBtnCallBack(); });
  RegisterOp("ExitNoBtnCallBack", [this] { ExitNoBtnCallBack(); });
}

void ExitPanelScript::Begin() {
  // The layout carries only the title; the two answers are made with each showing.
  if (!object().FindChild("ExitYesButton")) {
    auto& yes = ui::MakeButton(world(), "ExitYesButton", objectId(), "Yes", this, "ExitYesBtnCallBack",
                               ui::palette::kAccent);
    yes.object().Get<eng::RectTransform>()->SetRect(-150, -40, 260, 110);
    auto& no = ui::MakeButton(world(), "ExitNoButton", objectId(), "No", this, "ExitNoBtnCallBack", ui::palette::kGo);
    no.object().Get<eng::RectTransform>()->SetRect(150, -40, 260, 110);
  }
  if (AdsHandler* ads = AdsHandler::Instance()) ads->ShowInterstitialAds();
  CustomAnalytics::logDesignEvent("Exit");
}

void ExitPanelScript::ExitYesBtnCallBack() {
  eng::Log::Info("Quit confirmed");
  world().RequestQuit();
}

void ExitPanelScript::ExitNoBtnCallBack() {
  if (MenuManager* m = MenuManager::Instance()) m->PopMenu();
}

#include "game/missions/MissionsPanel.h"

#include <algorithm>

#include "game/ads/AdsHandler.h"
#include "game/menus/MenuManager.h"
#include "game/missions/MenuMarks.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionRules.h"

MissionsPanel::MissionsPanel() { RegisterOp("HomeBtnCallBack", [this] { HomeBtnCallBack(); }); }

void MissionsPanel::Begin() {
  // A layout with fewer rows shows those it has.
  const size_t rows = std::min(mission.size(), static_cast<size_t>(totalMission));
  for (size_t n = 0; n < rows; ++n)
    if (Mission* row = mission[n].get()) row->ShowFlag();
  if (mission_rules::AnyWaiting(world().prefs())) menu_marks::ShowMissionWaiting(true);
}

void MissionsPanel::Disabled() { menu_marks::HideDoneParticle(); }

void MissionsPanel::HomeBtnCallBack() {
  if (AdsHandler* ads = AdsHandler::Instance()) {
    ads->ShowInterstitialAds();
    ads->HideBannerAds();
    ads->ShowBannerTopLeft();
  }
  if (MenuManager* menus = MenuManager::Instance()) menus->PopMenu();
}

/*
 * Runs the paged list of missions. On Begin each row refreshes its flag, and the first one ready
 * to claim lights the waiting mark and picks the opening page. The arrows arrive as operations
 * and, like Begin, go through ShowPage, which keeps pages, arrows and counter in step.
 */
#include "game/missions/MissionsPanel.h"

#include <algorithm>
#include <string>

#include "engine/ui/Text.h"
#include "game/ads/AdsHandler.h"
#include "game/menus/MenuManager.h"
#include "game/menus/MenuOps.h"
#include "game/missions/MenuMarks.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionRules.h"

MissionsPanel::MissionsPanel() {
  RegisterOp(menu_ops::kHomeBtnCallBack, [this] { HomeBtnCallBack(); });
  RegisterOp(kNextPage, [this] { NextPage(); });
  RegisterOp(kPreviousPage, [this] { PreviousPage(); });
}

void MissionsPanel::Begin() {
  // A layout with fewer rows shows those it has.
  const size_t rows = std::min(mission.size(), static_cast<size_t>(totalMission));
  int firstWaiting = -1;
  for (size_t n = 0; n < rows; ++n) {
    Mission* row = mission[n].get();
    if (!row) continue;
    row->ShowFlag();
    if (firstWaiting < 0 && mission_rules::IsUnlocked(world().prefs(), row->id)) firstWaiting = row->id;
  }
  if (firstWaiting >= 0) menu_marks::ShowMissionWaiting(true);
  // With mission 7 the first waiting, 7 / 5 opens page 1, the second. The id decides, not the
  // row's place, so the layout must keep the two equal.
  ShowPage(firstWaiting >= 0 ? firstWaiting / kRowsPerPage : 0);
}

void MissionsPanel::ShowPage(int index) {
  if (pages.empty()) return;
  // The clamp lets both arrows pass page ± 1 unchecked: from page 1 of two, 2 falls back to 1.
  page = std::clamp(index, 0, static_cast<int>(pages.size()) - 1);
  for (size_t i = 0; i < pages.size(); ++i) pages[i].SetActive(static_cast<int>(i) == page);
  previousBtn.SetActive(page > 0);
  nextBtn.SetActive(page + 1 < static_cast<int>(pages.size()));
  if (eng::Text* text = pageText.get())
    text->SetText(std::to_string(page + 1) + " / " + std::to_string(pages.size()));
}

void MissionsPanel::NextPage() { ShowPage(page + 1); }
void MissionsPanel::PreviousPage() { ShowPage(page - 1); }

void MissionsPanel::Disabled() { menu_marks::HideDoneParticle(); }

void MissionsPanel::HomeBtnCallBack() {
  if (AdsHandler* ads = AdsHandler::Instance()) {
    ads->ShowInterstitialAds();
    ads->HideBannerAds();
    ads->ShowBannerTopLeft();
  }
  if (MenuManager* menus = MenuManager::Instance()) menus->PopMenu();
}

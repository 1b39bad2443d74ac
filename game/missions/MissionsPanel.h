#pragma once
#include <vector>

#include "engine/Engine.h"
#include "game/menus/BaseMenu.h"

class Mission;
namespace eng {
class Text;
}

// The ten missions and their rewards, opened from the main menu; each row claims its own. The rows
// come in pages turned with two arrows; it opens on the page of the first mission waiting.
class MissionsPanel : public BaseMenu {
 public:
  static constexpr const char* kPreviousPage = "PreviousPage";  // operation, spelt as its controls call it
  static constexpr const char* kNextPage = "NextPage";          // operation, spelt as its controls call it
  static constexpr int totalMission = 10;
  static constexpr int kRowsPerPage = 5;

  MissionsPanel();

  // ---- fields; set with the layout
  std::vector<eng::Ref<Mission>> mission;  // the rows, index = mission number
  std::vector<eng::ObjRef> pages;          // page i holds rows i*kRowsPerPage on; none: one page
  eng::ObjRef previousBtn, nextBtn;        // the page turns, hidden where there is no page that way
  eng::Ref<eng::Text> pageText;            // "1 / 2"
  int page = 0;                            // the page shown, 0 on

  // Back to the main menu.
  void HomeBtnCallBack();
  void NextPage();
  void PreviousPage();
  void ShowPage(int index);

  void Begin() override;
  // A claim's done effect is the panel's to end: its rows go with it.
  void Disabled() override;
};

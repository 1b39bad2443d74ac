#pragma once
#include <vector>

#include "game/menus/BaseMenu.h"

namespace eng {
class Image;
class Slider;
class Text;
}  // namespace eng

// The player's settings, over the main menu: one row per entry of the settings table (SettingRowAt), each change
// saved and applied at once. The back key and the back button close it, from any page.
class SettingsScreen : public BaseMenu {
 public:
  static constexpr const char* kBackOp = "SettingsBackBtnCallBack";
  static constexpr const char* kPageOp = "Page";  // + the page number: a tab's operation and object name

  // What a row shows; set with the layout, by index in the settings table.
  struct RowWidgets {
    eng::Ref<eng::Text> value;    // "On", "80%", "Large"
    eng::Ref<eng::Image> button;  // a toggle's button, coloured by its state
    eng::Ref<eng::Slider> bar;    // a level's bar
    eng::ObjRef knob;             // a level's knob, where the bar's fill ends
  };
  std::vector<RowWidgets> rows;
  std::vector<eng::ObjRef> pages;            // each page's rows, by page number
  std::vector<eng::Ref<eng::Image>> tabs;    // each page's tab; none with one page
  int page = 0;                              // the page shown; 0

  SettingsScreen();

  void SettingsBackBtnCallBack();  // closes the screen
  void ShowPage(int p);
  // Every row's shown value, from what is saved.
  void Refresh();
  // A level row set to `steps` (clamped), saved and shown; nothing when unchanged or not a level.
  void SetLevel(size_t row, int steps);

  void Begin() override;
  void Tick() override;

 private:
  // A row's control pressed: a toggle flips, an action acts, a level or choice moves `delta` steps;
  // a row number past the last is a tab, of page (row - SettingRowCount()).
  void Use(size_t row, int delta);
  bool closing_ = false;
  int keyChanges_ = -1;  // the key map's changes last shown
};

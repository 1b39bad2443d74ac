#pragma once
#include <string_view>

#include "game/menus/BaseMenu.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

// Character selection: page through the five runner looks, buy the locked ones with coins, pick
// one, or start a run from here. Browsing only shows a look; the runner wears the picked one.
class CharacterSelection : public BaseMenu {
 public:
  // Operations, spelt as their controls call them.
  static constexpr const char* kGamePlayCallBack = "GamePlayCallBack";
  static constexpr const char* kNext = "Next";          // the next look
  static constexpr const char* kPrevious = "Previous";  // the look before
  static constexpr const char* kPlay = "Play";          // pick or buy the look on display
  CharacterSelection();
  static CharacterSelection* instance();

  // ---- widgets, set with the layout
  eng::ObjRef selectBtn;               // picks an owned look
  eng::ObjRef coinBtn;                 // buys a locked look
  eng::ObjRef notEnoughCoin;           // the "not enough coins" notice (a CoinNotice)
  int count = 0;                       // the look on display, 0–4
  int character1Cost = 0, character2Cost = 0, character3Cost = 0, character4Cost = 0;  // from the settings
  eng::Ref<eng::Text> lookPriceText;   // price on coinBtn
  eng::Ref<eng::Text> coinText;        // the coin balance
  eng::ObjRef powerUpText;             // perk caption frame, looks 3 and 4
  eng::ObjRef doubleCoinsText, doubleScoreText;  // the perk captions of look 3 and look 4
  eng::Ref<eng::Image> portrait;       // the look on display
  eng::Ref<eng::Text> lookName;        // its name
  eng::Ref<eng::Text> selectLabel;     // "PICK", or "IN USE" on the look already picked
  eng::ObjRef lockMark;                // shown on a look not owned yet
  eng::Ref<eng::Image> previousArrow, nextArrow;  // the arrows' pictures, faded where browsing ends

  // kNext, kPrevious or kPlay.
  void OnButtonPress(std::string_view btn);
  void GamePlayCallBack();  // starts a run in the picked look
  void HomeBtnCallBack();   // back to the main menu
  void disableNotEnoughCoin();

  int Price(int look) const;  // 0 for look 0

  void Enabled() override;
  void Begin() override;
  void Disabled() override;
  void Tick() override;  // the back key goes home like the back control

 private:
  void ShowLook(int k);
  void WearPicked();
  static eng::InstanceCache<CharacterSelection> instance_;
  bool leaving_ = false;  // home or a run is under way: further presses do nothing
};

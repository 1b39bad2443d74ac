#pragma once
#include "engine/Engine.h"

namespace eng {
class Text;
}

// The Vantrel offer: a popup of the main menu that sells Vantrel charges for coins, one a tap, or
// sends the player to the store when the coins do not reach.
class DoubleTapPowerController : public eng::Component {
 public:
  static constexpr const char* kCloseDoubleTapPopUp =
      "closeDoubleTapPopUp";                                            // operation, spelt as its controls call it
  static constexpr const char* kStoreBtnCallBack = "StoreBtnCallBack";  // operation, spelt as its controls call it
  static constexpr const char* kDoubleTapBuyerCallBack =
      "DoubleTapBuyerCallBack";  // operation, spelt as its controls call it
  DoubleTapPowerController();

  eng::Ref<eng::Text> coinsText;        // the coin balance; set with the layout
  eng::Ref<eng::Text> doublePowerText;  // the charges owned
  eng::ObjRef notEnoughCoins;            // the "not enough coins" notice (a CoinNotice)
  eng::ObjRef coinBtn;                  // the buy control
  eng::ObjRef storeBtn;                 // the go-to-store control, offered instead of coinBtn when short

  void DoubleTapBuyerCallBack();     // buys one charge
  void StoreBtnCallBack();           // opens the store
  void closeDoubleTapPopUp();        // closes the popup
  void CloseNotEnoughCoinDisable();  // hides the notice

  // Writes the balance and charges and offers buy or store by the one rule: buy when the balance
  // reaches a charge's price.
  void Refresh();

  void Enabled() override;  // every opening shows fresh numbers
};

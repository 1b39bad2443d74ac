#pragma once
#include <array>
#include <string>

#include "game/menus/BaseMenu.h"
#include "game/store/PowerExtraTime.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

// The power store: six upgrade steps for each of the magnet, jetpack and double coins. A step
// moves the power's bar a sixth of the way, costs the ladder's price for that step and lengthens
// the power in every later run (magnet +1 s, jetpack and double coins +2 s).
class StoreManagers : public BaseMenu {
 public:
  static constexpr const char* kStoreShowCallBack = "StoreShowCallBack";  // operation, spelt as its controls call it
  static constexpr const char* kCrossStoreShowCallBack =
      "CrossStoreShowCallBack";                                             // operation, spelt as its controls call it
  static constexpr const char* kCloseStoreCallBack = "CloseStoreCallBack";  // operation, spelt as its controls call it
  static constexpr const char* kBuyMagnet = "BuyMagnet";                    // operation, spelt as its controls call it
  static constexpr const char* kBuyFlyingJet = "BuyFlyingJet";              // operation, spelt as its controls call it
  static constexpr const char* kBuyDoubleCoins = "BuyDoubleCoins";          // operation, spelt as its controls call it
  StoreManagers();

  // ---- the price ladder: coins for step 1 to 6, one ladder for all three powers; from the settings
  std::array<int, PowerExtraTime::kSteps> stepPrices{};  // coins for step 1 at index 0, ..., step 6 at 5

  // ---- widgets, set with the layout
  eng::Ref<eng::Image> fireBar, MagnetBar, DoubleCoinsBar;           // upgrade bars (fill = level)
  eng::ObjRef storeImage;                                            // the coins panel over the store
  eng::Ref<eng::Text> magnetCoinText, doubleCoinText, jetCoinText;   // price of each power's next step
  std::array<eng::Ref<eng::Text>, 2> lifeTimecoins;                  // balance: [0] store, [1] storeImage
  eng::Ref<eng::Button> magnetBuy, jetBuy, doubleCoinsBuy;           // the step buttons; off at the last step
  eng::Ref<eng::Text> magnetTime, jetTime, doubleCoinsTime;          // how long each power lasts now
  eng::ObjRef notEnoughCoin;                                         // the "not enough coins" notice
  eng::ObjRef doneStarParticle;                                      // the effect after an upgrade

  // ---- controls
  void BuyMagnet();
  void BuyFlyingJet();
  void BuyDoubleCoins();
  void StoreShowCallBack();      // opens storeImage
  void CrossStoreShowCallBack(); // closes it
  void CloseStoreCallBack();     // back to the screen that opened the store

  // Writes the balance, the prices (or MAX) and the bars from the save.
  void UpdatePowerUps();

  void Begin() override;
  void Tick() override;  // the back key leaves like the back control

 private:
  enum Power { kMagnet = 0, kJetpack = 1, kDoubleCoins = 2 };
  struct PowerKeys;
  static const PowerKeys& Keys(Power p);
  int LadderPrice(int step) const;  // step 1–6
  void PriceUpdate(Power p);
  void Buy(Power p);
  void DoneParticleFunc();
  void hideDoneParticle();
};

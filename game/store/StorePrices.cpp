/*
 * Looks up prices in the game settings at every call and keeps no copy of its own.
 */
#include "game/store/StorePrices.h"

#include "game/settings/GameSettings.h"

namespace store_prices {

int PowerStep(int step) {
  const GameSettings& s = Settings();
  const int ladder[] = {s.powerPrice1, s.powerPrice2, s.powerPrice3, s.powerPrice4, s.powerPrice5, s.powerPrice6};
  // Step 3 reads index 2, powerPrice3; steps 0 and 7 fall outside the array and give 0.
  return step >= 1 && step <= 6 ? ladder[step - 1] : 0;
}

int Look(int look) {
  const GameSettings& s = Settings();
  const int prices[] = {s.lookPrice1, s.lookPrice2, s.lookPrice3, s.lookPrice4};
  return look >= 1 && look <= 4 ? prices[look - 1] : 0;
}

int VantrelCharge() { return Settings().vantrelChargePrice; }
int FreeCoins() { return Settings().freeCoins; }

}  // namespace store_prices

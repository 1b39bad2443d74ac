#include "game/menus/RatePrompt.h"

#include "game/ads/AdsUtility.h"
#include "game/menus/GameOverPannel.h"

RatePrompt::RatePrompt() {
  RegisterOp(kRateUsYesCallBack, [this] { rateUsYesCallBack(); });
  RegisterOp(kRateUsNoCallBack, [this] { rateUsNoCallBack(); });
}

bool RatePrompt::MayAsk() const { return world().prefs().GetInt(kRatedKey, 0) == 0; }

bool RatePrompt::Ask() {
  if (!MayAsk()) return false;
  world().SetTimeScale(0);
  rateUsPop.SetActive(true);
  answered_ = false;
  return true;
}

void RatePrompt::rateUsYesCallBack() {
  if (answered_ || !showing()) return;
  world().SetTimeScale(1);
  world().prefs().SetInt(kRatedKey, 1);
  AdsUtility::openRateApp();
  rateUsNoCallBack();
}

void RatePrompt::rateUsNoCallBack() {
  if (answered_ || !showing()) return;
  answered_ = true;
  world().SetTimeScale(1);
  rateUsPop.SetActive(false);
  // The prompt only follows the countdown, so the results are what lies below it.
  if (GameOverPannel* screen = object().Get<GameOverPannel>()) screen->ShowResults();
}

/*
 * Shows how many coins are missing and hides the notice after a wait; hiding_ is the id of the
 * running wait, or 0 when none is.
 */
#include "game/store/CoinNotice.h"

#include <string>

#include "engine/ui/Text.h"

CoinNotice::CoinNotice() { RegisterOp("Hide", [this] { Hide(); }); }

void CoinNotice::Show(int missing) {
  if (eng::Text* t = message.get())
    t->SetText("Not enough coins\nYou need " + std::to_string(missing) + (missing == 1 ? " more coin" : " more coins"));
  object().SetActive(true);
  // Otherwise the earlier call's wait would hide the renewed notice too soon.
  if (hiding_ != 0) StopSequence(hiding_);
  hiding_ = StartSequence(HideLater());
}

void CoinNotice::Hide() { object().SetActive(false); }

eng::Sequence CoinNotice::HideLater() {
  co_await eng::WaitRealSeconds(seconds);
  // This wait is over, so a later Show must not try to stop it.
  hiding_ = 0;
  Hide();
}

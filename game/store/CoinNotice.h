#pragma once
#include "engine/Engine.h"

namespace eng {
class Text;
}

// The "not enough coins" notice of the store, character selection and the Vantrel offer: says how
// many coins are missing and hides itself after `seconds` of real time (it outlasts a pause).
class CoinNotice : public eng::Component {
 public:
  CoinNotice();

  eng::Ref<eng::Text> message;  // the notice's text; set with the layout
  double seconds = 1.5;         // real seconds it stays up, default 1.5

  // Shows the notice for a shortfall of `missing` coins; a second call starts its time again.
  void Show(int missing);
  void Hide();

 private:
  eng::Sequence HideLater();
  eng::SequenceId hiding_ = 0;
};

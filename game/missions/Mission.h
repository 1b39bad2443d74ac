#pragma once
#include <string>

#include "engine/Engine.h"

namespace eng {
class Text;
}

// One row of the mission panel: what the mission asks, where it stands, what it pays and its claim
// control. Its claim control runs "MissionClick0" ... "MissionClick9", the row's mission number.
class Mission : public eng::Component {
 public:
  static constexpr double kParticleSeconds = 0.52;  // the done effect of a claim, scaled seconds

  Mission();

  // ---- fields, in declaration order; set with the panel's layout
  int id = 0;                       // the mission's number, 0-9
  int coinsOnCompletion = 0;        // coins paid by the claim
  eng::ObjRef coinsBtn;             // the claim control (a button)
  eng::ObjRef tick;                 // the "claimed" mark; a scale tween on it pops it in at a claim
  eng::Ref<eng::Text> stateText;    // where the row says how the mission stands

  // Claims mission `i`: pays only while its flag reads "Unlocked"; otherwise the row just shows
  // its flag again.
  void Claim(int i);
  // Hides the main menu's done effect of a claim.
  void HideClaimEffect();  // mission_ops::kDisableParticle
  // Shows the row as its flag reads: "locked" greyed control and how far it has come, "Unlocked" live control,
  // "Completed" tick; any other value leaves the row as it was built.
  void ShowFlag();

 private:
  std::string Progress() const;  // how far a mission not yet achieved has come
};

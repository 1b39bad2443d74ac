#pragma once
#include "engine/Engine.h"

// The one notice a player gets when the save could be read but cannot be written (a read-only
// file or disk, a browser that refuses storage): the game plays with their progress, and this
// says, on the loading screen, that what they win in this launch will not be kept.
class SaveNotice : public eng::Component {
 public:
  static constexpr const char* kText = "Your progress is here, but this device cannot save right now: "
                                       "what you win in this session will not be kept.";
  eng::ObjRef label;  // the notice, set with the scene; shown only for a save that cannot be written

  void Begin() override;
};

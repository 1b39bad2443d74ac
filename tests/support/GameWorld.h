#pragma once
// The whole game in a world of its own, as a returning player starts it (past the data-use popup),
// on the "Game Play" scene, with the stand-in services (test ad network included) writing to a
// temporary folder.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/World.h"
#include "game/menus/MainMenuScreen.h"
#include "support/TempDir.h"

namespace platform {
class StandInServices;
}

namespace testsupport {

// The play scene in `world` as a returning player meets it: the data-use question answered (with
// consent), the game registered, "Game Play" loaded. No frame is stepped.
void LoadAnsweredPlayScene(eng::World& world);
// What the main menu's play action does, without its screens: the track starts, the runner shows
// and the HUD is pushed. No frame is stepped.
void StartRunAsTheMenuDoes();

class GameWorld {
 public:
  GameWorld();
  ~GameWorld();
  eng::World& world() { return *world_; }
  eng::Prefs& prefs() { return prefs_; }
  void Seconds(double s);
  bool Press(std::string_view name);
  // Play (or another control that starts a run), no to the double-reward offer, past the
  // interstitial, into the run; false when no run started.
  bool StartRun(std::string_view playControl = MainMenuScreen::kPlayButtonClicked);
  // The settings from the main menu, through its slide-out (slid out first when it is in), at
  // `page` when one is named ("Page1"); false when a step found nothing to press.
  bool OpenSettings(const char* page = nullptr);
  // An object below `root` by name, hidden or not.
  eng::SceneObject* Below(eng::SceneObject& root, std::string_view name);

 private:
  TempDir dir_{"vd-game"};
  eng::Prefs prefs_;
  eng::ManualClock clock_;
  std::unique_ptr<platform::StandInServices> services_;
  std::unique_ptr<eng::World> world_;
};

}  // namespace testsupport

#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/UiSystem.h"
#include "game/autopilot/LaneScan.h"
#include "game/autopilot/PilotPlanner.h"
#include "game/autopilot/WayPilot.h"

class Consent;
class GameOverMenu;

// Plays the game the way a player would: it looks at the lanes ahead and sends swipes through the
// input, so every move goes through the gesture recogniser. From a fresh start it accepts the
// loading screen's consent popup (Accept, then OK) and presses PLAY on the main menu, then "no" to
// the double-reward offer. After a crash it revives with coins when it can pay and a setting allows
// it (a few times a run), otherwise it waits out the countdown and plays again (the play-again
// control, then "no" to the double-reward offer); it answers the rate prompt "not now", closes
// full-screen test ads and declines the main menu's consent popup when one covers the screen. Its
// object is kept alive across reloads of the play scene.
class MainMenuScreen;

class Autopilot : public eng::Component {
 public:
  static constexpr float kSwipePixels = 160;   // length of a swipe, well above the 20-pixel tap limit
  static constexpr double kPressDelay = 0.8;    // real seconds between button taps
  static constexpr double kMenuLookSeconds = 0.25;  // real seconds between looks for a menu's button

  static Autopilot* instance();

  int swipesSent() const { return swipes_; }
  int playAgainPresses() const { return playAgains_; }
  PilotPlanner::Gesture lastGesture() const { return last_; }

  // One frame of the autopilot: feeds the gestures that are due and decides the next. LateTick
  // runs it; a benchmark that measures the game alone switches the component off and calls it
  // between frames.
  void Drive();

  void Init() override;
  void LateTick() override { Drive(); }

 private:
  struct Pending {
    enum Kind { Down, Move, Up } kind;
    eng::Vec2 pos;
    int64_t frame;  // fed in the LateTick of this frame, so it counts at the next one
  };
  void Swipe(PilotPlanner::Gesture g);
  void Tap(eng::Vec2 pos);
  void FeedDue();
  void Play();
  void PlayOnAfter(GameOverMenu& screen);
  // Off a run: the loading screen's consent popup, then PLAY on the main menu.
  void StartFromMenus();
  // Taps the visible button whose object is named `name`; true while one is there.
  bool PressNamed(std::string_view name);
  // Taps the visible button under `within` (anywhere when null) bound to `op`, at most once per
  // kPressDelay.
  bool PressVisible(eng::Name op, eng::ObjectId within);
  eng::Vec2 SwipeStart() const;

  static eng::InstanceCache<Autopilot> instance_;
  eng::InstanceCache<Consent> consent_;          // mostly absent: a remembered miss costs nothing
  eng::InstanceCache<GameOverMenu> gameOver_;
  eng::InstanceCache<MainMenuScreen> mainMenu_;
  LaneScan scan_;
  WayPilot way_;                // the way search, as the track's proof uses it
  std::array<Pending, 8> pending_{};
  int pendingCount_ = 0;
  int64_t busyUntil_ = 0;       // frame before which no new gesture starts
  double nextPressAt_ = 0;      // real time before which no button is tapped
  double nextMenuLookAt_ = 0;   // real time of the next look for a menu's button
  int swipes_ = 0;
  int playAgains_ = 0;
  int revivesThisRun_ = 0;      // coin revives pressed in the run of runner_
  eng::ComponentId runner_;     // the runner of the run being played
  PilotPlanner::Gesture last_ = PilotPlanner::Gesture::None;
  std::vector<eng::ButtonInfo> buttons_;  // scratch
};

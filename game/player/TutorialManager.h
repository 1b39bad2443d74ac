#pragma once
#include <string>

#include "engine/Engine.h"
#include "game/player/SwipeDirection.h"

// Short gesture prompts for a new player, 2 s each: an up arrow, a down arrow and a lane-change
// sign. Shown before the first obstacle of each kind in the runner's lane and hidden by the
// gesture they ask for; a prompt answered with its gesture is learned (kept under "SETCOUNT"), and
// once all three are learned the tutorial is switched off for good (stored under "Tutorial").
class TutorialManager : public eng::Component {
 public:
  static constexpr double kPromptSeconds = 2;
  static constexpr const char* kCountKey = "SETCOUNT";     // saved int: the learned bits below
  static constexpr const char* kTutorialKey = "Tutorial";  // saved int: the tutorial flag (0 or absent: on)
  // Bits of kCountKey: the prompts learned so far.
  static constexpr int kLearnedJump = 1, kLearnedRoll = 2, kLearnedLanes = 4;
  static constexpr int kLearnedAll = kLearnedJump | kLearnedRoll | kLearnedLanes;

  TutorialManager();
  static TutorialManager* Instance();

  eng::ObjRef upArrow;              // jump prompt image; set with the scene
  eng::ObjRef DownArrow;            // roll prompt image; set with the scene
  eng::ObjRef LeftRight;            // lane-change prompt; set with the scene
  bool isTutorialPlay = true;       // prompts are shown
  std::string value = kTutorialKey;  // Prefs int key of the tutorial flag (0 or absent: on)
  static int learnedAtStart;        // the learned bits (kCountKey) as Init read them; 0

  int Learned() const;              // the saved learned bits (kCountKey), default 0
  void SetLearned(int bits);

  // Each shows its prompt for 2 s, in place of any other prompt still up.
  void JumpText();
  void SlideText();
  void TiltLeftRight();
  void HidePrompt();  // also scheduled by name, 2 s after a prompt shows
  void GameOver();
  void SwitchOff();  // for good: every prompt learned; also an operation by name

  // An obstacle tagged "Train", "SmallBarigade" or "LargeBarigade" is coming in the runner's lane:
  // the prompt of the gesture that passes it, unless learned, or while flying or on the Vantrel run.
  void ObstacleAhead(eng::Name tag);
  // The player made a gesture: the prompt asking for it is answered, hidden and learned.
  void Gesture(SwipeDirection direction);

  void Init() override;

 private:
  // `words`: what the prompt says, in the words of the way the player steers.
  void Show(const eng::ObjRef& prompt, const char* words);
  void Learn(const eng::ObjRef& prompt, int bit);
  static eng::InstanceCache<TutorialManager> instance_;
};

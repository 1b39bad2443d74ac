#pragma once
#include <string>

#include "engine/Engine.h"

// Short gesture prompts for a new player, 2 s each: an up arrow, a down arrow and a lane-change
// sign. Once switched off (stored under "Tutorial") they never show again.
class TutorialManager : public eng::Component {
 public:
  static constexpr double kPromptSeconds = 2;

  TutorialManager();
  static TutorialManager* Instance();

  eng::ObjRef upArrow;              // jump prompt image; set with the scene
  eng::ObjRef DownArrow;            // roll prompt image; set with the scene
  eng::ObjRef LeftRight;            // lane-change prompt; set with the scene
  bool isTutorialPlay = true;       // prompts are shown
  std::string value = "Tutorial";   // Prefs int key of the tutorial flag (0 or absent: on)
  static int Setvalue;              // copy of the Prefs int "SETCOUNT" taken at Init; 0

  int countValue() const;           // Prefs int "SETCOUNT", default 0
  void SetcountValue(int v);

  void JumpText();
  void SlideText();
  void TiltLeftRight();
  void DisAbleText();
  void GameOver();
  void TutorailOff();
  void StartTutorail() {}

  void Init() override;

 private:
  void Show(const eng::ObjRef& prompt);
  static eng::InstanceCache<TutorialManager> instance_;
};

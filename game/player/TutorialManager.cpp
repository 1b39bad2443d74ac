#include "game/player/TutorialManager.h"

int TutorialManager::Setvalue = 0;
eng::InstanceCache<TutorialManager> TutorialManager::instance_;

namespace {
const char* kCountKey = "SETCOUNT";
}  // namespace

TutorialManager::TutorialManager() {
  RegisterOp("JumpText", [this] { JumpText(); });
  RegisterOp("SlideText", [this] { SlideText(); });
  RegisterOp("TiltLeftRight", [this] { TiltLeftRight(); });
  RegisterOp("DisAbleText", [this] { DisAbleText(); });
  RegisterOp("GameOver", [this] { GameOver(); });
  RegisterOp("TutorailOff", [this] { TutorailOff(); });
  RegisterOp("StartTutorail", [this] { StartTutorail(); });
}

TutorialManager* TutorialManager::Instance() { return instance_.Find(); }

void TutorialManager::Init() {
  instance_ = this;
  eng::Prefs& prefs = world().prefs();
  if (!prefs.HasKey(value))
    prefs.SetInt(value, 0);
  else
    isTutorialPlay = prefs.GetInt(value, 0) == 0;
  Setvalue = countValue();
}

int TutorialManager::countValue() const { return world().prefs().GetInt(kCountKey, 0); }
void TutorialManager::SetcountValue(int v) { world().prefs().SetInt(kCountKey, v); }

void TutorialManager::Show(const eng::ObjRef& prompt) {
  if (!isTutorialPlay) return;
  prompt.SetActive(true);
  Invoke("DisAbleText", kPromptSeconds);
}

void TutorialManager::JumpText() { Show(upArrow); }
void TutorialManager::SlideText() { Show(DownArrow); }
void TutorialManager::TiltLeftRight() { Show(LeftRight); }

void TutorialManager::DisAbleText() {
  upArrow.SetActive(false);
  DownArrow.SetActive(false);
  LeftRight.SetActive(false);
}

void TutorialManager::GameOver() { DisAbleText(); }

void TutorialManager::TutorailOff() {
  world().prefs().SetInt(value, 1);
  isTutorialPlay = false;
}

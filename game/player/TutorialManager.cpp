#include "game/player/TutorialManager.h"

int TutorialManager::Setvalue = 0;
eng::Ref<TutorialManager> TutorialManager::instance_;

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

TutorialManager* TutorialManager::Instance() {
  if (TutorialManager* t = instance_.get()) return t;
  eng::World* w = eng::World::CurrentOrNull();
  TutorialManager* found = w ? w->FindComponent<TutorialManager>() : nullptr;
  if (found) instance_ = found;
  return found;
}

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

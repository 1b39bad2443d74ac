/*
 * Decides when a gesture prompt appears, and records which gestures the player has answered.
 * ObstacleAhead picks a prompt by the obstacle's tag, Show puts it up and schedules its hiding by
 * name, and Gesture passes the player's move to Learn, which saves a bit for it. The bits and the
 * on/off flag live in Prefs, so progress carries over between sessions, and Init must read the
 * flag before prompts are decided.
 */
#include "game/player/TutorialManager.h"

#include "engine/ui/Text.h"
#include "game/pickups/PlayerPowerManager.h"
#include "game/player/SteerWords.h"
#include "game/track/TrackTags.h"

namespace {
const eng::Name kHidePromptOp("DisAbleText");
}  // namespace

int TutorialManager::learnedAtStart = 0;
eng::InstanceCache<TutorialManager> TutorialManager::instance_;

TutorialManager::TutorialManager() {
  RegisterOp("JumpText", [this] { JumpText(); });
  RegisterOp("SlideText", [this] { SlideText(); });
  RegisterOp("TiltLeftRight", [this] { TiltLeftRight(); });
  RegisterOp(kHidePromptOp, [this] { HidePrompt(); });
  RegisterOp("GameOver", [this] { GameOver(); });
  RegisterOp("TutorailOff", [this] { SwitchOff(); });
  RegisterOp("StartTutorail", [] {});  // kept callable by name; the tutorial starts by itself
}

TutorialManager* TutorialManager::Instance() { return instance_.Find(); }

void TutorialManager::Init() {
  instance_ = this;
  eng::Prefs& prefs = world().prefs();
  // On a first start the flag is written as 0 and isTutorialPlay keeps its default of true; later,
  // any value but 0 turns the tutorial off.
  if (!prefs.HasKey(value))
    prefs.SetInt(value, 0);
  else
    isTutorialPlay = prefs.GetInt(value, 0) == 0;
  // A snapshot: gestures learned after this change the saved bits but not learnedAtStart.
  learnedAtStart = Learned();
}

int TutorialManager::Learned() const { return world().prefs().GetInt(kCountKey, 0); }
void TutorialManager::SetLearned(int bits) { world().prefs().SetInt(kCountKey, bits); }

void TutorialManager::Show(const eng::ObjRef& prompt, const char* words) {
  if (!isTutorialPlay) return;
  if (eng::SceneObject* o = prompt.get())
    if (eng::SceneObject* label = o->FindChild("Label"))
      if (eng::Text* t = label->Get<eng::Text>()) t->SetText(words);
  // One prompt at a time, each for its full time: an earlier prompt's hide must not cut it short.
  CancelInvoke(kHidePromptOp);
  HidePrompt();
  prompt.SetActive(true);
  Invoke(kHidePromptOp, kPromptSeconds);
}

void TutorialManager::JumpText() { Show(upArrow, steer_words::Jump()); }
void TutorialManager::SlideText() { Show(DownArrow, steer_words::Roll()); }
void TutorialManager::TiltLeftRight() { Show(LeftRight, steer_words::Lanes()); }

void TutorialManager::HidePrompt() {
  upArrow.SetActive(false);
  DownArrow.SetActive(false);
  LeftRight.SetActive(false);
}

void TutorialManager::GameOver() {
  CancelInvoke(kHidePromptOp);
  HidePrompt();
}

void TutorialManager::SwitchOff() {
  world().prefs().SetInt(value, 1);
  isTutorialPlay = false;
}

void TutorialManager::ObstacleAhead(eng::Name tag) {
  static const eng::Name kTrain(track::kTrainTag), kSmall(track::kSmallBarricadeTag), kLarge(track::kLargeBarricadeTag);
  if (!isTutorialPlay) return;
  // Flying over everything, or carried through it, the player needs no gesture.
  if (PlayerPowerManager* powers = PlayerPowerManager::instance())
    if (powers->isJetpackEnabled || powers->isVantrelRunPower) return;
  // With 5 saved (jump 1 and lanes 4), trains and small barricades pass without a prompt and only
  // a large one still asks for a roll.
  const int learned = Learned();
  if (tag == kTrain && !(learned & kLearnedLanes))
    TiltLeftRight();
  else if (tag == kSmall && !(learned & kLearnedJump))
    JumpText();
  else if (tag == kLarge && !(learned & kLearnedRoll))
    SlideText();
}

void TutorialManager::Gesture(SwipeDirection direction) {
  if (!isTutorialPlay) return;
  switch (direction) {
    case SwipeDirection::Up: Learn(upArrow, kLearnedJump); break;
    case SwipeDirection::Down: Learn(DownArrow, kLearnedRoll); break;
    case SwipeDirection::Left:
    case SwipeDirection::Right: Learn(LeftRight, kLearnedLanes); break;
  }
}

void TutorialManager::Learn(const eng::ObjRef& prompt, int bit) {
  // A gesture counts only while its own prompt is up; a jump made unprompted leaves the jump bit
  // unset, so that prompt will still come.
  if (!prompt.activeSelf()) return;
  prompt.SetActive(false);
  CancelInvoke(kHidePromptOp);
  const int learned = Learned() | bit;
  SetLearned(learned);
  // With jump and roll saved as 3, answering the lane prompt gives 3 | 4 = 7, which is
  // kLearnedAll, and the tutorial ends.
  if ((learned & kLearnedAll) == kLearnedAll) SwitchOff();
}

#pragma once
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "game/flow/GameStateId.h"
#include "game/missions/Words.h"
#include "game/track/TemplatePool.h"

// The daily word challenge: notices a new calendar day and moves to the next word, hands out the
// next letter to place on the track, records the letters picked, notices completion and draws the
// word. One sits on the daily word screen; the play scene keeps another for the runs.
class DailyChallengeManager : public eng::Component {
 public:
  static constexpr double kDayLookSeconds = 1;  // real seconds between two looks at the date, on a screen

  DailyChallengeManager();
  // The manager whose Init ran last while it lives, otherwise the one found in the scene.
  static DailyChallengeManager* Instance();

  // ---- fields, in declaration order
  int currentDay = 0;                  // day of the year (1-366) of the last day check
  int lastDay = 0;                     // day of the year the current word was chosen; 0 never
  bool isChallengeComplete = false;    // every letter of the current word is picked
  std::vector<Words> AllWords;         // the word list; set with the scene (at least one word)
  std::vector<bool> IsAlphabetPicked;  // picked flag per letter of the current word
  int currentIndex = 0;                // spawn cursor: the letter to offer next
  int currentChallenge = -1;           // index of the current word in AllWords; -1 before the first
  Words word;                          // the current word
  std::vector<eng::Ref<eng::Image>> DailyChallengeText_Image;  // this screen's letter pictures
  std::vector<eng::Ref<eng::Image>> pauseImagesChanges;        // the pause panel's letter pictures
  eng::ObjRef timerPanel;              // the countdown shown once the word is complete
  eng::ObjRef dailyChallengePanel;     // the panel that shows the word's letters
  // The play scene's manager: does its day check and word load each time a run begins (not at
  // the scene's start) and shows dailyChallengePanel while the run is on screen; set with the
  // scene, default false.
  bool followsRun = false;

  // ---- operations
  // A letter pickup, switched on (a root object named with its index, "0", "1", ...), or empty
  // when the slot goes to a power pickup. Called by the run screen at each pickup spawn; a letter
  // done with (taken or passed) is handed out again.
  eng::ObjectId GetAlphabet();
  // Records the letter at `value` as picked; an index outside the word, or of a letter already
  // picked, changes nothing. Called when the runner touches a letter.
  void UpdateIndexValue(int value);
  // Loads the current word, restarts the spawn walk at letter 0 and redraws the letters.
  void Initialize_Challenge_Data();
  // The day check: on a new day of the year, the next word with no letter picked.
  void Init_Challenge();
  // Fills the reward part of the daily word screen.
  void ShowCoins();
  // What the daily word screen shows: the countdown once the word is complete, else the letters.
  void SetActiveDefaultPanels();
  // The completion check.
  void isDailyChallengeComplete();
  void AdjustImageSize(int value);
  // Draws the letters on the letter pictures (green when picked) and hides the pictures beyond
  // the word.
  void RedrawLetters();

  void Init() override;
  void Begin() override;
  void Tick() override;

 private:
  // Begin's work, also done by the run's manager each time a run begins.
  void StartShowing(ScreenState state);
  // The daily word screen's manager: notices a new day while the screen stays open.
  eng::Sequence WatchTheDay();
  void LoadSaved();
  ScreenState CurrentState() const;
  static bool IsRunState(ScreenState s);
  static void Draw(const std::vector<eng::Ref<eng::Image>>& images, const Words& w,
                   const std::vector<bool>& picked, bool activate);

  // followsRun: one switched-off letter of each of the word's letters, so spawns build none.
  void PrepareLetters();

  bool inRun_ = false;  // followsRun: a run was on screen at the last look
  TemplatePool letters_;  // every letter pickup this manager made
  static eng::InstanceCache<DailyChallengeManager> instance_;
};

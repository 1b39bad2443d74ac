#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/flow/GameStateId.h"
#include "game/flow/NavigationManager.h"

class GameStats;

// The single scene-wide controller: the screen the player is on, the screen-change notification,
// the lanes and power tuning the runner and the track read (the runner's movement is in the
// settings), a few in-memory counters and the
// reward modes of rewarded videos. Its object is kept alive across reloads of the play scene; the
// copy a reloaded scene brings removes itself.
class GameManager : public eng::Component {
 public:
  static constexpr const char* kTag = "GameManager";  // on its object; a second one removes itself

  using GameState = ScreenState;

  GameManager();
  static GameManager* Instance();
  // The live manager's accessor of persisted statistics; null without a manager.
  static GameStats* Stats();

  // ---- fields, in declaration order
  eng::Ref<GameStats> gameStats;         // accessor of persisted statistics; set with the scene
  // What a rewarded video pays when it completes; the values are those of earlier builds.
  enum class RewardMode {
    None = -1,           // nothing asked for
    FreeCoins = 0,       // the main menu's free coins
    DoubleRunCoins = 1,  // the results' double coins of the run just ended
    Revive = 2,          // the revive offer: the run goes on
    DoubleNextRun = 3,   // the double-reward offer: the next run's coins doubled at its game over
  };
  static RewardMode rewardMode;          // set before a rewarded video; None at start, kept after
  static bool isRewarded2xEnabled;       // a doubled-coins reward waits to be applied; false
  eng::Vec4 platformCurveAmount;         // curve offsets of the track shader; set with the scene
  int powerDuration = 7;                 // seconds of the magnet, jetpack and double coins
  int vantrelPowerDuration = 10;         // seconds of the Vantrel run; set with the scene
  std::array<float, 3> lanePositions{-7.0f, 0.0f, 7.0f};  // world x of lanes 0, 1, 2; set with the scene
  float gapBetweenCoins = 6;             // spacing along the track of coins in a row
  int numberOfUpperCoins = 0;            // coins in the current jetpack coin trail
  int missionSixCounter = 0;             // Vantrel charges bought (not persisted)
  int missionThreeCounter = 0;           // magnet pickups (not persisted)
  int missionSevenCounter = 0;           // double-coin pickups (not persisted)
  int missionEightCounter = 0;           // jetpack pickups (not persisted)
  eng::Name CurrentPlayerActive;         // material of the runner model; set with the scene
  std::vector<eng::Name> Colors;         // runner textures by character; index 5 the Vantrel look
  bool lookDoublesCoins = false;  // the chosen character doubles coins
  bool lookDoublesScore = false;  // the chosen character doubles the score
  GameState initialState = GameState::MainMenu;   // the first screen of the scene
  GameState previousState = GameState::MainMenu;  // the screen before the current one
  eng::Multicast<GameState> GameStateChanged;     // screen-change notification
  GameState currentState = GameState::MainMenu;   // the screen now shown
  NavigationManager navigationManager;            // per-scene saved navigation stacks

  // ---- operations
  // Raises GameStateChanged(g), then previousState = currentState. Does not write currentState.
  void ChangeGameStateTo(GameState g);
  void HandleGameStateChanged(GameState g);
  void TotalCoinsUpdate(int coins);
  void SetStateAndLoad(const std::string& sceneName, GameState state);
  void BackToState(GameState g);
  // Double tap: spends a Vantrel charge on the Vantrel run unless the jetpack is on; without a
  // charge the HUD shows the charge icon.
  void VantrelActiveOnDoubleTap();
  // Scheduled by name at the end of the Vantrel run: the chosen character's look comes back.
  void DisableVantrelRun();
  // Scheduled a power's warning time before the Vantrel run ends: its mark, cue and caption.
  void VantrelRunningOut();

  void Init() override;
  void Begin() override;
  void Tick() override;

 private:
  static eng::InstanceCache<GameManager> instance_;
};

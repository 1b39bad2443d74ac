/*
 * Runs the HUD against real game objects in a small world, with time moved by hand in frames of
 * 1/60 s. The constructor registers the templates and the scene, loads it and steps one frame, so
 * a test starts with the HUD already begun. Build is registered as the scene's builder, so a
 * reload runs it again; the accessors therefore look each object up when called and must not be
 * cached across a reload. Game state and reward mode are statics shared by the whole process, so
 * only one of these scenes should exist at a time.
 */
#pragma once
// A small "Game Play" scene around the run HUD: the game manager, the keep-alive holder, the
// daily word with the two-letter word "AB", a runner whose position the test sets, the main
// camera, fog, one power pickup template, and the HUD screen built from its template.
#include <string>

#include "engine/Engine.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/KeepAcrossScenes.h"
#include "game/flow/MyGame.h"
#include "game/flow/RunCarryOver.h"
#include "game/menus/GamePlayGUI.h"
#include "game/menus/HudController.h"
#include "game/missions/DailyChallengeManager.h"
#include "game/pickups/PlayerPowerManager.h"
#include "game/player/PlayerScript.h"
#include "game/player/SwipeControl.h"
#include "game/save/DataManager.h"
#include "game/save/GameStats.h"
#include "game/scenes/DailyWordSetup.h"
#include "game/scenes/HudScreen.h"
#include "game/track/PowerUpGenerator.h"

class HudTestScene {
 public:
  static constexpr double kFrame = 1.0 / 60;
  // Build does not give the runner this speed; a test that checks the speed steps sets it first.
  static constexpr float kStartSpeed = 32;

  // The fixed seed makes the world's random choices repeat from run to run.
  HudTestScene() : world(eng::WorldConfig{.seed = 7, .prefs = &prefs}) {
    MyGame::gameState = MyGame::GameState::None;
    RegisterDailyWordTemplates(world);
    // Must come before the scene is loaded, because Build looks this template up by name for the
    // generator.
    world.templates().Register("Pickup", [](eng::World& w) { return w.Create("Pickup").id(); });
    world.scenes().Register("Game Play", [](eng::World& w) { Build(w); });
    world.LoadSceneNow("Game Play");
    Step();
  }
  // These statics outlive the world. A reward left by one test would otherwise carry over into the
  // next one's run.
  ~HudTestScene() {
    MyGame::gameState = MyGame::GameState::None;
    GameManager::isRewarded2xEnabled = false;
    GameManager::rewardMode = GameManager::RewardMode::None;
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }
  // Rounds to the nearest frame: 0.25 s is 15 frames. Plain truncation could lose a frame when the
  // product falls just under a whole number.
  void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }

  HudController& hud() const { return *HudController::Instance(); }
  GamePlayGUI& gui() const { return *GamePlayGUI::Instance(); }
  GameManager& gm() const { return *GameManager::Instance(); }
  GameStats& stats() const { return *gm().gameStats.get(); }
  GamePlayManager& gpm() const { return *GamePlayManager::Instance(); }
  PlayerScript& runner() const { return *PlayerScript::instance(); }
  eng::Camera& camera() const { return *gpm().mainCamera.Get<eng::Camera>(); }
  eng::RenderSettings& fog() const { return *eng::RenderSettings::Find(world); }
  DailyChallengeManager& daily() const { return *DailyChallengeManager::Instance(); }
  // The mover sits on the "Player" object, while runner() is on "Runner", so RunTo does not move
  // the mover's object.
  eng::CharacterMover& mover() const { return *gpm().player.Get<eng::CharacterMover>(); }

  // The runner `score` units past the start, so the next frame's score is `score` (the score is
  // the runner's z less 2).
  void RunTo(double score) {
    runner().object().SetPosition({0, 0, score + 2});
    Step();
  }

  // Declared before the world, which keeps a pointer to it: members are built in this order and
  // destroyed in reverse, so the prefs outlast the world.
  eng::Prefs prefs;
  eng::World world;

 private:
  static void Build(eng::World& w) {
    auto& gmObj = w.Create("GameManager");
    gmObj.SetTag("GameManager");
    auto& stats = gmObj.Add<GameStats>();
    auto& gm = gmObj.Add<GameManager>();
    gm.gameStats = &stats;
    // Opens the scene in the run and not on the main menu, so tests need no menu press to start.
    gm.initialState = ScreenState::HUDController;
    gmObj.Add<KeepAcrossScenes>();
    auto& keep = w.Create("RunCarryOver");
    keep.SetTag("ObjectDontDestory");
    keep.Add<RunCarryOver>();
    w.Create("DataManager").Add<DataManager>();
    auto& daily = w.Create("DailyChallengeManager").Add<DailyChallengeManager>();
    // Two letters are enough to show one following the other, and two index updates complete the
    // word.
    daily.AllWords = MakeDailyWords({"AB"});

    w.Create("RenderSettings").Add<eng::RenderSettings>();
    auto& cam = w.Create("Main Camera");
    cam.Add<eng::Camera>().isMain = true;
    cam.SetPosition({0, 11, -20});
    cam.Add<SwipeControl>();
    auto& runner = w.Create("Runner");
    runner.Add<PlayerScript>();
    runner.Add<PlayerPowerManager>();
    auto& body = w.Create("Player");
    body.Add<eng::CharacterMover>();
    auto& gpm = w.Create("GamePlayManager").Add<GamePlayManager>();
    gpm.mainCamera = cam;
    gpm.player = body;
    gpm.runnerSparkle = w.Create("SaveParticle");
    // Starts hidden, so a test that finds it active knows that the save switched it on.
    gpm.runnerSparkle.SetActive(false);

    auto& gen = w.Create("PowerUpGenerator").Add<PowerUpGenerator>();
    // With a single template, whatever the generator picks is named "Pickup" and can be found by
    // that name.
    gen.powerUps = {w.templates().Find("Pickup")};
    BuildHudScreen(w);
  }
};

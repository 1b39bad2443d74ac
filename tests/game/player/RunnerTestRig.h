#pragma once
// A run without track generation: the real runner rig on a long flat ground, the game manager and
// the run coordinator, the run screen current and the run state Playing. Obstacles are placed by
// each test.
#include <string>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioChannel.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMover.h"
#include "game/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/MyGame.h"
#include "game/flow/RunCarryOver.h"
#include "game/menus/GamePlayGUI.h"
#include "game/pickups/PlayerCollisionDetector.h"
#include "game/pickups/PlayerPowerManager.h"
#include "game/player/PlayerScript.h"
#include "game/save/GameStats.h"
#include "game/scenes/RunnerSetup.h"

class RunnerTestRig {
 public:
  static constexpr double kFrame = 1.0 / 60;

  explicit RunnerTestRig(eng::Prefs* prefs = nullptr) : world(Config(prefs)) {
    MyGame::gameState = MyGame::GameState::Playing;
    {
      eng::World::BuildScope scope(world);
      auto& gmObj = world.Create("GameManager");
      gmObj.SetTag("GameManager");
      auto& stats = gmObj.Add<GameStats>();
      auto& manager = gmObj.Add<GameManager>();
      manager.gameStats = &stats;
      manager.initialState = ScreenState::HUDController;
      manager.Colors = {"runner0", "runner1", "runner2", "runner3", "runner4", "runnerVantrel"};
      manager.CurrentPlayerActive = "RunnerMaterial";
      world.Create("RunCarryOver").Add<RunCarryOver>();
      world.Create("GamePlayGUI").Add<GamePlayGUI>();
      auto& ground = world.Create("Ground");
      auto& box = ground.Add<eng::BoxCollider>();
      box.size = {60, 10, 40000};
      box.center = {0, -5, 0};
      rig = BuildRunner(world);
      auto& gp = world.Create("GamePlayManager").Add<GamePlayManager>();
      gp.mainCamera = rig.camera;
      gp.player = rig.player;
      gp.runnerSparkle = rig.sparkle;
    }
    Step();  // Begin of everything; the coordinator hides the runner and sets Start
    Object(rig.player).SetActive(true);
    MyGame::gameState = MyGame::GameState::Playing;
    Step();  // lands on the ground
  }
  ~RunnerTestRig() { MyGame::gameState = MyGame::GameState::None; }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }
  // Rounds to the nearest frame, so a product such as 413.9999 for 6.9 s still gives 414 frames
  // and not 413.
  void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }

  // A stroke of the primary pointer, held for `frames` frames (pixels, bottom-left origin).
  void Stroke(eng::Vec2 from, eng::Vec2 to, int frames = 6) {
    // The pointer stays at `from` until the release, which alone carries `to`. The press is held
    // for at least one frame, and the last step lets the release be handled before the call
    // returns.
    world.input().FeedPointerDown(from);
    Step();
    for (int i = 1; i < frames; ++i) Step();
    world.input().FeedPointerUp(to);
    Step();
  }
  void Tap(int frames = 3) { Stroke({360, 600}, {360, 600}, frames); }
  void SwipeLeft() { Stroke({400, 600}, {300, 600}); }
  void SwipeRight() { Stroke({300, 600}, {400, 600}); }
  void SwipeUp() { Stroke({360, 500}, {360, 650}); }
  void SwipeDown() { Stroke({360, 650}, {360, 500}); }

  // A trigger box tagged `tag` centred at `center`, `size` big.
  eng::SceneObject& Trigger(const char* tag, eng::Vec3 center, eng::Vec3 size, const char* name = "Trigger") {
    auto& o = world.Create(name);
    o.SetTag(tag);
    o.SetPosition(center);
    auto& box = o.Add<eng::BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    return o;
  }
  // Unlike Trigger this leaves the box a solid collider, so the runner is stopped by it or can
  // stand on it.
  eng::SceneObject& Solid(eng::Vec3 center, eng::Vec3 size) {
    auto& o = world.Create("Solid");
    o.SetPosition(center);
    o.Add<eng::BoxCollider>().size = size;
    return o;
  }

  // The runner meets a new object tagged `tag`, as the physics would report the contact.
  void Touch(const char* tag) {
    auto& o = world.Create("Thing");
    o.SetTag(tag);
    eng::ContactInfo info;
    info.self = rig.player;
    info.other = o.id();
    info.otherTag = o.tag();
    Player().Get<PlayerCollisionDetector>()->Contact(info);
  }

  // The id must belong to a live object, as the result is dereferenced without a check.
  eng::SceneObject& Object(eng::ObjectId id) const { return *world.Get(id); }
  eng::SceneObject& Player() const { return Object(rig.player); }
  eng::Vec3 Pos() const { return Player().position(); }
  PlayerScript& runner() const { return *PlayerScript::instance(); }
  PlayerPowerManager& powers() const { return *PlayerPowerManager::instance(); }
  GameManager& gm() const { return *GameManager::Instance(); }
  GameStats& stats() const { return *GameManager::Instance()->gameStats.get(); }
  SoundManager& sound() const { return *SoundManager::Instance(); }
  eng::Animator& animator() const { return *runner().playerFBX.Get<eng::Animator>(); }
  eng::CharacterMover& mover() const { return *runner().controller.get(); }

  // Members are destroyed in reverse order, so the log still captures while the world is torn
  // down.
  eng::LogCapture log;
  eng::World world;
  RunnerRig rig;

 private:
  static eng::WorldConfig Config(eng::Prefs* prefs) {
    eng::WorldConfig c{.seed = 7, .prefs = prefs};
    return c;
  }
};

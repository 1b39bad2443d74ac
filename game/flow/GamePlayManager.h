#pragma once
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"

// The per-scene run coordinator: prepares the runner when the play scene loads, restarts a run
// right after a play-again reload, ends a run, resumes a revived run and re-arms the runner's
// collisions after a grace second.
class GamePlayManager : public eng::Component {
 public:
  static constexpr double kClearLookAhead = 0.25;      // s of running ahead that must be clear too
  static constexpr double kClearRecheckSeconds = 0.1;  // s between checks while she is not clear

  GamePlayManager();
  static GamePlayManager* Instance();

  eng::ObjRef mainCanvas;          // the UI canvas; set with the scene
  eng::ObjRef mainCamera;          // the main camera, carrying the swipe recogniser
  eng::ObjRef player;              // the runner's root, carrying the character mover
  eng::ObjRef runnerSparkle;       // particle effect at pickups and revives

  void StartGame();         // run state Playing unless it already is
  void GameIsOver();        // run state GameOver; the game-over screen 1 s later
  void PlayerCollider();    // collisions back on 1 s later
  void PlayerColliderOn();  // collisions back on once the runner is clear of solids
  // No solid obstacle overlaps the runner or lies in her way within kClearLookAhead; floors and
  // roofs under her feet do not count. A grace that ends inside a train would leave her stuck.
  bool RunnerIsClear();

  void Init() override;
  void Begin() override;

 private:
  static eng::InstanceCache<GamePlayManager> instance_;
  std::vector<eng::PhysicsWorld::Solid> solids_;  // scratch of RunnerIsClear
};

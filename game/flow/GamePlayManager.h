#pragma once
#include "engine/Engine.h"

// The per-scene run coordinator: prepares the runner when the play scene loads, restarts a run
// right after a play-again reload, ends a run, resumes a revived run and re-arms the runner's
// collisions after a grace second.
class GamePlayManager : public eng::Component {
 public:
  GamePlayManager();
  static GamePlayManager* Instance();

  eng::ObjRef mainCanvas;          // the UI canvas; set with the scene
  eng::ObjRef mainCamera;          // the main camera, carrying the swipe recogniser
  eng::ObjRef player;              // the runner's root, carrying the character mover
  eng::ObjRef playerSaveParticle;  // particle effect at pickups and saves

  void StartGame();         // run state Playing unless it already is
  void GameIsOver();        // run state GameOver; the game-over screen 1 s later
  void PlayerCollider();    // collisions back on 1 s later
  void PlayerColliderOn();  // collisions back on now

  void Init() override;
  void Begin() override;

 private:
  static eng::InstanceCache<GamePlayManager> instance_;
};

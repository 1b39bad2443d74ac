/*
 * Builds the scene afresh for each test in SetUp, templates first, because MakePool looks them up
 * by name and the pools must be wired before the track managers are added. Tests then move the
 * camera with CameraAt, advance time with Steps and read the outcome through Active. A derived
 * fixture that overrides SetUp has to call this one before it uses the pointers below.
 */
#pragma once
// A small track scene: a GameManager with the run's lanes, a main camera that tests move by hand,
// the six pools over plain marker templates, and the three track managers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "game/flow/GameManager.h"
#include "game/track/BlockManager.h"
#include "game/track/ObjectPoolingManager.h"
#include "game/track/PlatformManager.h"
#include "game/track/PowerUpGenerator.h"

class TrackFixture : public ::testing::Test {
 protected:
  explicit TrackFixture(uint64_t seed = 7) : world(eng::WorldConfig{.seed = seed}) {}

  void SetUp() override {
    auto& t = world.templates();
    for (const char* name : {"red", "green", "slant", "small", "large", "coin"})
      t.Register(name, [name](eng::World& w) {
        auto& o = w.Create(name);
        if (std::string(name) == "coin") o.SetTag("Coin");
        return o.id();
      });
    auto& gmObj = world.Create("GameManager");
    gmObj.SetTag("GameManager");
    gm = &gmObj.Add<GameManager>();
    gm->lanePositions = {-7.0f, 0.0f, 7.0f};
    gm->gapBetweenCoins = 6;

    auto& cam = world.Create("Main Camera");
    cam.Add<eng::Camera>().isMain = true;
    camera = cam;

    auto& poolsObj = world.Create("Pools");
    auto& m = poolsObj.Add<ObjectPoolingManager>();
    MakePool(poolsObj, "red", m.redTrainPool);
    MakePool(poolsObj, "green", m.greenTrainPool);
    MakePool(poolsObj, "slant", m.slantTrainPool);
    MakePool(poolsObj, "small", m.smallBarricadePool);
    MakePool(poolsObj, "large", m.largeBarricadePool);
    MakePool(poolsObj, "coin", m.coinPool);
    pools = &m;

    auto& trackObj = world.Create("Track");
    blocks = &trackObj.Add<BlockManager>();
    platforms = &trackObj.Add<PlatformManager>();
    power = &trackObj.Add<PowerUpGenerator>();
  }

  // Fills `slot` through the reference, so each call in SetUp wires one of the manager's pool
  // fields. The template must be registered by then.
  void MakePool(eng::SceneObject& parent, const char* tpl, eng::Ref<ObjectPooling>& slot) {
    auto& o = world.Create(std::string(tpl) + " pool", parent.id());
    auto& p = o.Add<ObjectPooling>();
    p.objectToPool = {world.templates().Find(tpl)};
    slot = p;
  }

  // Switched-on objects of a pool, as world positions in creation order.
  std::vector<eng::Vec3> Active(const eng::Ref<ObjectPooling>& pool) const {
    // Ids that no longer resolve are skipped, and activeSelf reads the object's own switch, not
    // its parents'.
    std::vector<eng::Vec3> out;
    for (eng::ObjectId id : pool->objectArrayList)
      if (eng::SceneObject* o = world.Get(id))
        if (o->activeSelf()) out.push_back(o->position());
    return out;
  }

  // Fixed steps of a sixtieth of a second: Steps(60) plays one second, and zero or less plays
  // none.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Step(1.0 / 60);
  }
  void CameraAt(double z) { camera->SetPosition({0, 11, z}); }

  // Owns the scene; the raw pointers below only borrow from it and are null until SetUp has run.
  eng::World world;
  GameManager* gm = nullptr;
  eng::ObjRef camera;
  ObjectPoolingManager* pools = nullptr;
  BlockManager* blocks = nullptr;
  PlatformManager* platforms = nullptr;
  PowerUpGenerator* power = nullptr;
};

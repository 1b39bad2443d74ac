#include "game/scenes/TrackSetup.h"

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RampCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/MeshCatalog.h"
#include "game/pickups/CoinScript.h"
#include "game/pickups/HurdleForCoins.h"
#include "game/pickups/PickupBob.h"
#include "game/track/BlockManager.h"
#include "game/track/BlockScript.h"
#include "game/track/DestroyObstacle.h"
#include "game/track/DestroyPointOnPlatform.h"
#include "game/track/DestroyPowerUp.h"
#include "game/track/GenerateCoinsInBlock.h"
#include "game/track/ObjectPoolingManager.h"
#include "game/track/PlatformManager.h"
#include "game/track/PowerUpGenerator.h"
#include "game/track/RotationScript.h"
#include "game/track/SetShaderOffsets.h"
#include "game/track/TrackLayout.h"
#include "game/track/TrackTags.h"
#include "game/track/TranslationScript.h"

using namespace eng;

namespace {

// ---- the track's measures, world units (the meshes are scaled to them)
constexpr double kSegmentWidth = 24;
constexpr double kGroundDepth = 4;  // the solid ground below y = 0
constexpr double kBuildingOffset = 22;  // x of the scenery beside the track
constexpr double kPickupScale = 1.5;      // pickup meshes to the track's measures
constexpr double kPickupMeshCentre = 1.2;  // mesh units from a pickup mesh's foot to its middle

// The run starts a little into the first segment so that the ground reaches behind the camera.
const Vec3 kTrackStart{0, 0, -40};

// Pools are filled when the scene is built so that a run never makes obstacles or coins; a pool
// still grows if a long jetpack trail meets a coin-rich stretch.
constexpr size_t kCoinPoolSize = 240;
constexpr size_t kTrainPoolSize = 32;
constexpr size_t kSlantPoolSize = 10;
constexpr size_t kBarricadePoolSize = 32;  // a stretch of barricade blocks keeps 25 of one kind on at once

std::shared_ptr<Material> Look(World& w, const char* name) {
  MaterialLibrary* lib = MaterialLibrary::Find(w);
  return lib ? lib->Get(name) : nullptr;
}

// A mesh on its own child, scaled from the catalogue's measures to the track's.
SceneObject& Model(World& w, ObjectId parent, const char* mesh, const char* material, Vec3 at, Vec3 scale) {
  auto& o = w.Create("Model", parent);
  o.SetLocalPosition(at);
  o.SetLocalScale(scale);
  auto& r = o.Add<MeshRenderer>();
  r.mesh = mesh;
  r.material = Look(w, material);
  return o;
}

BoxCollider& Box(World& w, SceneObject& o, Vec3 size, Vec3 center, bool trigger) {
  auto& box = o.Add<BoxCollider>();
  box.size = size;
  box.center = center;
  box.isTrigger = trigger;
  (void)w;
  return box;
}

// The despawn check of a pooled object, on a direct child at `at`.
void Despawn(World& w, ObjectId parent, Vec3 at) {
  auto& o = w.Create("Despawn", parent);
  o.SetLocalPosition(at);
  o.Add<DestroyObstacle>();
}

// ---- segments

// A warning lamp beside the track, swinging to and fro over the track's left wall. It never draws
// from the run's random numbers, so the track a seed lays stays the same.
void AddSwingingSignal(World& w, SceneObject& segment) {
  auto& lamp = Model(w, segment.id(), meshes::kPickupGlow, "Pickup",
                     {-(kSegmentWidth / 2 + 2), 7, track::kSegmentLength / 4}, {1, 1, 1});
  lamp.SetName("Signal Lamp");
  lamp.Add<SetShaderOffsets>();
  auto& swing = lamp.Add<TranslationScript>();
  swing.translate = true;
  swing.randomDirection = false;
  swing.distance = 2.5;
  swing.speed = 10;  // 2 units a second: there and back in 5 s
}

// A tower crane standing in the gap between two blocks, its jib turning about the mast over their
// roofs: low and near enough that the chase camera sees it turn before the fog.
void AddTurningCrane(World& w, SceneObject& segment) {
  constexpr double kMastHeight = 36;
  const double x = kBuildingOffset + 8;  // in the gap between two blocks
  const double z = track::kSegmentLength * 0.7;
  Model(w, segment.id(), meshes::kBuilding, "Building", {x, 0, z}, {0.08, kMastHeight / meshes::kBuildingHeight, 0.06})
      .Add<SetShaderOffsets>();
  // The jib's pivot has its z axis up, so turning about its own z turns the jib about the mast.
  auto& pivot = w.Create("Crane", segment.id());
  pivot.SetLocalPosition({x, kMastHeight, z});
  pivot.SetLocalRotation(Quat::AngleAxis(-90, {1, 0, 0}));
  auto& turn = pivot.Add<RotationScript>();
  turn.rotate = true;
  turn.speed = 0.5;  // degrees a physics step: a turn in 12 s
  Model(w, pivot.id(), meshes::kBuilding, "Building", {-6, 0, 0}, {1.6, 0.04, 0.05}).Add<SetShaderOffsets>();
}

ObjectId BuildSegment(World& w, int variant) {
  auto& root = w.Create("Segment");
  auto& ground = w.Create("Ground", root.id());
  Box(w, ground, {kSegmentWidth, kGroundDepth, track::kSegmentLength},
      {0, -kGroundDepth / 2, track::kSegmentLength / 2}, false);
  const double lengthScale = track::kSegmentLength / meshes::kSegmentLength;
  auto& groundModel = Model(w, root.id(), meshes::kSegment, "Track", {},
                            {kSegmentWidth / meshes::kSegmentWidth, 1, lengthScale});
  groundModel.Add<SetShaderOffsets>();
  for (double side : {-1.0, 1.0}) {
    auto& wall = Model(w, root.id(), meshes::kPlatformSide, "Track", {side * kSegmentWidth / 2, 0, 0},
                       {1, 1, lengthScale});
    wall.Add<SetShaderOffsets>();
  }
  const double streetScale = track::kSegmentLength / meshes::kPlatformSideLength;
  Model(w, root.id(), meshes::kStreet, "Track", {}, {1, 1, streetScale}).Add<SetShaderOffsets>();
  // Scenery: a row of buildings each side, spaced differently per variant so the ring does not
  // look like one repeated tile.
  const double spacing = variant == 0 ? 37.5 : 50;
  for (double z = spacing / 2; z < track::kSegmentLength; z += spacing)
    for (double side : {-1.0, 1.0}) {
      auto& b = Model(w, root.id(), meshes::kBuilding, "Building", {side * kBuildingOffset, 0, z}, {1, 1, 1});
      b.SetName("Building");
      b.Add<SetShaderOffsets>();
    }
  if (variant == 1) {
    // A sign over the track, standing on posts: scenery that looks nothing like a pickup.
    auto& sign = Model(w, root.id(), meshes::kBillboard, "Building", {0, 0, track::kSegmentLength / 2}, {1, 1, 1});
    sign.SetName("Sign");
    sign.SetTag(track::kGantryTag);
    sign.Add<SetShaderOffsets>();
  }
  if (variant == 0) AddSwingingSignal(w, root);
  if (variant == 1) AddTurningCrane(w, root);
  w.Create(track::kSpawnPointName, root.id()).SetLocalPosition({0, 0, track::kSegmentLength});
  // Passed once the camera is beyond the segment's far end: the runner is on the next one by then.
  w.Create("Destroy Point", root.id()).SetLocalPosition({0, 0, track::kSegmentLength});
  root.FindChild("Destroy Point")->Add<DestroyPointOnPlatform>();
  return root.id();
}

// ---- trains: the root is the front, the body runs to +kTrainLength

void TrainVolumes(World& w, SceneObject& root, double sideFrom) {
  using namespace track;
  // The crash volume is the front face only, a little lower than the roof, so a runner on a roof
  // or coming off a ramp never touches it.
  auto& front = w.Create("Front", root.id());
  front.SetTag(track::kTrainTag);
  Box(w, front, {kTrainWidth - 0.2, kTrainCrashHeight, 1}, {0, kTrainCrashHeight / 2, -0.2}, true);
  const double sideLength = kTrainLength - sideFrom - 1;
  for (double side : {-1.0, 1.0}) {
    auto& s = w.Create("Side", root.id());
    s.SetTag(track::kSideWallTag);
    Box(w, s, {0.6, kTrainCrashHeight, sideLength},
        {side * (kTrainWidth / 2 + 0.3), kTrainCrashHeight / 2, sideFrom + 0.5 + sideLength / 2}, true);
  }
  Despawn(w, root.id(), {0, 0, kTrainLength});
}

Vec3 TrainModelScale() {
  using namespace track;
  return {kTrainWidth / meshes::kTrainWidth, kTrainHeight / meshes::kTrainHeight,
          kTrainLength / meshes::kTrainLength};
}

ObjectId BuildTrain(World& w, const char* mesh, const char* material) {
  using namespace track;
  auto& root = w.Create("Train");
  auto& body = w.Create("Body", root.id());
  Box(w, body, {kTrainWidth, kTrainHeight, kTrainLength}, {0, kTrainHeight / 2, kTrainLength / 2}, false);
  body.Add<HurdleForCoins>();
  TrainVolumes(w, root, 0);
  Model(w, root.id(), mesh, material, {0, 0, kTrainLength / 2}, TrainModelScale());
  return root.id();
}

ObjectId BuildSlantTrain(World& w) {
  using namespace track;
  auto& root = w.Create("Slant Train");
  auto& ramp = w.Create("Ramp", root.id());
  auto& rc = ramp.Add<RampCollider>();
  rc.size = {kTrainWidth, kTrainHeight, kRampLength};
  rc.center = {0, kTrainHeight / 2, kRampLength / 2};
  auto& body = w.Create("Body", root.id());
  const double bodyLength = kTrainLength - kRampLength;
  Box(w, body, {kTrainWidth, kTrainHeight, bodyLength}, {0, kTrainHeight / 2, kRampLength + bodyLength / 2}, false);
  body.Add<HurdleForCoins>();
  // No crash volume on the ramp: the runner runs up it. The sides guard the high part.
  for (double side : {-1.0, 1.0}) {
    auto& s = w.Create("Side", root.id());
    s.SetTag(track::kSideWallTag);
    Box(w, s, {0.6, kTrainCrashHeight, bodyLength - 1},
        {side * (kTrainWidth / 2 + 0.3), kTrainCrashHeight / 2, kRampLength + bodyLength / 2}, true);
  }
  Despawn(w, root.id(), {0, 0, kTrainLength});
  Model(w, root.id(), meshes::kTrainSlanted, "TrainSlanted", {0, 0, kTrainLength / 2}, TrainModelScale());
  return root.id();
}

// ---- barricades: centred on their row position

ObjectId BuildSmallBarricade(World& w) {
  using namespace track;
  auto& root = w.Create("Small Barricade");
  root.SetTag(track::kSmallBarricadeTag);
  Box(w, root, {kBarricadeWidth, kSmallBarricadeHeight, kBarricadeDepth}, {0, kSmallBarricadeHeight / 2, 0}, true);
  root.Add<HurdleForCoins>();
  Model(w, root.id(), meshes::kBarricadeSmall, "Barricade", {},
        {kBarricadeWidth / meshes::kBarricadeWidth, kSmallBarricadeHeight / meshes::kSmallBarricadeHeight, 1});
  Despawn(w, root.id(), {0, 0, kBarricadeDepth});
  return root.id();
}

ObjectId BuildLargeBarricade(World& w) {
  using namespace track;
  auto& root = w.Create("Large Barricade");
  root.SetTag(track::kLargeBarricadeTag);
  const double bar = kLargeBarricadeTop - kLargeBarricadeBottom;
  Box(w, root, {kBarricadeWidth, bar, kBarricadeDepth}, {0, kLargeBarricadeBottom + bar / 2, 0}, true);
  root.Add<HurdleForCoins>();
  Model(w, root.id(), meshes::kBarricadeLarge, "Barricade", {},
        {kBarricadeWidth / meshes::kBarricadeWidth, kLargeBarricadeTop / meshes::kLargeBarricadeHeight, 1});
  Despawn(w, root.id(), {0, 0, kBarricadeDepth});
  return root.id();
}

// ---- coins and pickups

ObjectId BuildCoin(World& w) {
  using namespace track;
  auto& root = w.Create("Coin");
  root.SetTag(track::kCoinTag);
  auto& s = root.Add<SphereCollider>();
  s.isTrigger = true;
  s.radius = kCoinRadius;
  s.center = {0, kCoinHeight, 0};
  root.Add<CoinScript>();
  Model(w, root.id(), meshes::kCoin, "Coin", {0, kCoinHeight - meshes::kCoinRadius, 0}, {1, 1, 1});
  // Coins the runner misses go back to the pool too, or a long run would keep making coins.
  Despawn(w, root.id(), {0, 0, 1});
  return root.id();
}

ObjectId BuildPickup(World& w, const char* tag, const char* mesh) {
  using namespace track;
  auto& root = w.Create(tag);
  root.SetTag(tag);
  // Pickups are placed 1.2 below the ground, so their volume is lifted to the coins' height.
  const Vec3 volume{0, kCoinHeight - kPickupSpawnY, 0};
  Box(w, root, {kPickupSize, kPickupSize, kPickupSize}, volume, true);
  // Drawn where it is taken: centred on its volume, bobbing, with a glow that reads from afar.
  auto& bob = w.Create(kPickupModelName, root.id());
  bob.SetLocalPosition(volume);
  auto& model = Model(w, bob.id(), mesh, "Pickup", {0, -kPickupMeshCentre * kPickupScale, 0},
                      {kPickupScale, kPickupScale, kPickupScale});
  auto& glow = Model(w, bob.id(), meshes::kPickupGlow, "Pickup", {0, 0, 0.8}, {1, 1, 1});
  glow.SetName("Glow");
  auto& motion = bob.Add<PickupBob>();
  motion.spinner = model;
  motion.glow = glow;
  auto& despawn = w.Create("Despawn", root.id());
  despawn.Add<DestroyPowerUp>();
  return root.id();
}

// ---- blocks

ObjectId BuildBlock(World& w, const track::BlockLayout& layout) {
  auto& root = w.Create(layout.name);
  auto& script = root.Add<BlockScript>();
  script.leftLaneItem = track::ParseLane(layout.left);
  script.centerLaneItem = track::ParseLane(layout.center);
  script.rightLaneItem = track::ParseLane(layout.right);
  // Room for its copy of the lanes now: a block first used mid-run then copies without allocating.
  auto& coins = root.Add<GenerateCoinsInBlock>();
  coins.leftLaneItem.reserve(script.leftLaneItem.size());
  coins.centerLaneItem.reserve(script.centerLaneItem.size());
  coins.rightLaneItem.reserve(script.rightLaneItem.size());
  return root.id();
}

void Pool(World& w, ObjectId parent, const char* name, std::vector<TemplateId> templates, size_t size,
          Ref<ObjectPooling>& slot) {
  auto& o = w.Create(name, parent);
  auto& pool = o.Add<ObjectPooling>();
  pool.objectToPool = std::move(templates);
  pool.initialSize = size;
  slot = pool;
}

TemplateId Find(World& w, const char* name) {
  TemplateId id = w.templates().Find(name);
  ENG_CHECK(id != 0, "track template missing");
  return id;
}

}  // namespace

void RegisterTrackTemplates(World& w) {
  auto& t = w.templates();
  t.Register(track::kSegmentTemplates[0], [](World& w) { return BuildSegment(w, 0); });
  t.Register(track::kSegmentTemplates[1], [](World& w) { return BuildSegment(w, 1); });
  t.Register("train_red", [](World& w) { return BuildTrain(w, meshes::kTrainRed, "TrainRed"); });
  t.Register("train_green", [](World& w) { return BuildTrain(w, meshes::kTrainGreen, "TrainGreen"); });
  t.Register("train_slanted", BuildSlantTrain);
  t.Register("barricade_small", BuildSmallBarricade);
  t.Register("barricade_large", BuildLargeBarricade);
  t.Register("coin", BuildCoin);
  t.Register("pickup_magnet", [](World& w) { return BuildPickup(w, track::kMagnetTag, meshes::kMagnet); });
  t.Register("pickup_jetpack", [](World& w) { return BuildPickup(w, track::kJetpackTag, meshes::kJetpack); });
  t.Register("pickup_doublecoins", [](World& w) { return BuildPickup(w, track::kDoubleCoinTag, meshes::kDoubleCoins); });
  for (const track::BlockLayout& b : track::BlockLibrary())
    t.Register(b.name, [&b](World& w) { return BuildBlock(w, b); });
  const track::BlockLayout& first = track::FirstBlock();
  t.Register(first.name, [&first](World& w) { return BuildBlock(w, first); });
}

void BuildTrack(World& w) {
  if (!MaterialLibrary::Find(w)) w.Create("Materials").Add<MaterialLibrary>();

  auto& poolsObj = w.Create("ObjectPoolingManager");
  auto& pools = poolsObj.Add<ObjectPoolingManager>();
  Pool(w, poolsObj.id(), "Coins", {Find(w, "coin")}, kCoinPoolSize, pools.coinPool);
  Pool(w, poolsObj.id(), "Red Trains", {Find(w, "train_red")}, kTrainPoolSize, pools.redTrainPool);
  Pool(w, poolsObj.id(), "Green Trains", {Find(w, "train_green")}, kTrainPoolSize, pools.greenTrainPool);
  Pool(w, poolsObj.id(), "Slant Trains", {Find(w, "train_slanted")}, kSlantPoolSize, pools.slantTrainPool);
  Pool(w, poolsObj.id(), "Small Barricades", {Find(w, "barricade_small")}, kBarricadePoolSize,
       pools.smallBarricadePool);
  Pool(w, poolsObj.id(), "Large Barricades", {Find(w, "barricade_large")}, kBarricadePoolSize,
       pools.largeBarricadePool);

  auto& trackObj = w.Create("Track");
  auto& platforms = trackObj.Add<PlatformManager>();
  platforms.startPos = kTrackStart;
  platforms.minNoOfPlatform = 4;
  for (int i = 0; i < platforms.minNoOfPlatform; ++i)
    platforms.platform.push_back(Find(w, track::kSegmentTemplates[static_cast<size_t>(i % 2)]));

  auto& blocks = trackObj.Add<BlockManager>();
  blocks.firstBlock = Find(w, track::FirstBlock().name);
  for (const track::BlockLayout& b : track::BlockLibrary()) blocks.blockTemplates.push_back(Find(w, b.name));

  auto& power = trackObj.Add<PowerUpGenerator>();
  power.powerUps = {Find(w, "pickup_magnet"), Find(w, "pickup_jetpack"), Find(w, "pickup_doublecoins")};
}

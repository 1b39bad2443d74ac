/*
 * Assembles the play scene's runner, chase camera and sound objects, and returns the ids that
 * callers need in a RunnerRig. BuildRunner creates the player first, because the models, the
 * magnet's trigger and the pickup effect are its children and the camera is placed from its
 * position. Components are then wired to each other through their fields, and the sound objects
 * come last. The models share one material, and the fog is set up only if the world has no render
 * settings yet.
 */
#include "game/scenes/RunnerSetup.h"

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSettings.h"
#include "game/audio/SoundManager.h"
#include "game/audio/TrainHorn.h"
#include "game/content/MeshCatalog.h"
#include "game/content/SoundLibrary.h"
#include "game/flow/RunFeedback.h"
#include "game/ghost/GhostRunner.h"
#include "game/ghost/PositionRecorder.h"
#include "game/pickups/PlayerCollisionDetector.h"
#include "game/pickups/PlayerPowerManager.h"
#include "game/pickups/UpperCoinsScript.h"
#include "game/player/CameraFollowScript.h"
#include "game/player/PlayerAnimationController.h"
#include "game/player/PlayerScript.h"
#include "game/player/RunnerBlink.h"
#include "game/player/SwipeControl.h"
#include "game/track/TrackTags.h"

using namespace eng;

namespace {

// The runner's build: a box of 2 x 4 x 2 standing on its pivot (2 high while rolling).
constexpr double kRunnerHeight = 4;
// Half the width, so 1 gives the box its 2 x 2 footprint.
constexpr double kRunnerRadius = 1;
// The magnet's reach: wide enough for every lane, reaching well ahead of the runner so pulled
// coins meet her head-on.
const Vec3 kCollectorSize{20, 10, 24};
// With a depth of 24 centred at z = 8, the box runs from 4 behind the runner to 20 ahead; in
// height it spans 0 to 10, and sideways 10 each way.
const Vec3 kCollectorCenter{0, 5, 8};
// Chase camera: behind and above the runner, looking slightly down the track.
const Vec3 kCameraOffset{0, 11, -20};
// From 11 up and 20 back, a 14 degree tilt drops the line of sight by about 5 at the runner, so it
// passes 6 above her feet and meets the ground some 24 ahead of her.
constexpr double kCameraPitch = 14;  // degrees down
// Kept beyond kFogEnd, so the track has faded fully into the fog before the far plane cuts it off.
constexpr double kFarClip = 600;
constexpr double kFogStart = 150;
constexpr double kFogEnd = 500;

SceneObject& Model(World& w, const char* name, ObjectId parent, const char* mesh,
                   const std::shared_ptr<Material>& material) {
  auto& o = w.Create(name, parent);
  auto& r = o.Add<MeshRenderer>();
  r.mesh = mesh;
  r.material = material;
  return o;
}

void BuildSound(World& w) {
  auto& root = w.Create("SoundManager");
  auto& lib = root.Add<AudioLibrary>();
  auto& sound = root.Add<SoundManager>();
  // Gives each channel an object of its own under the sound root; only the music and OtherLoop
  // channels repeat.
  auto channel = [&](const char* name, bool loop) -> AudioChannel& {
    auto& ch = w.Create(name, root.id()).Add<AudioChannel>();
    ch.loop = loop;
    return ch;
  };
  sound.BGM = channel("BGM", true);
  sound.oneshot = channel("OneShot", false);
  sound.otherLoop = channel("OtherLoop", true);
  sound.cue = channel("Cue", false);

  // Each field names one of the synthesised clips (content/SoundLibrary): a name the sound makers
  // do not know is silent.
  struct ClipDef {
    // A pointer to member, so the loop below can fill a differently named field from each row; a
    // new sound field needs only another row. Clip names may repeat: "power" serves three fields.
    Name SoundManager::*field;
    const char* name;
  };
  static const ClipDef kClips[] = {
      {&SoundManager::bgm, "bgm"},
      {&SoundManager::_buttonClickSound, "click"},
      {&SoundManager::_deathSound, "death"},
      {&SoundManager::_objectPickUp, "power"},
      {&SoundManager::_coinsPickIp, "coin"},
      {&SoundManager::SlideSound, "slide"},
      {&SoundManager::_jumpSound, "jump"},
      {&SoundManager::_highScoreSound, "highscore"},
      {&SoundManager::_hitCar, "hit"},
      {&SoundManager::Running, "footsteps"},
      {&SoundManager::Slide, "power"},
      {&SoundManager::horseFootSound, "footsteps"},
      {&SoundManager::vantrelPowerUpSound, "power"},
      {&SoundManager::alphabetSound, "letter"},
      {&SoundManager::trainHorn, "horn"},
      {&SoundManager::powerRunningOut, "power_low"},
  };
  for (const ClipDef& c : kClips) sound.*(c.field) = c.name;
  content::RegisterSounds(lib);  // every clip, at its exact length
}

}  // namespace

// Meant to run once per scene, since each call creates another player, camera and sound root.
RunnerRig BuildRunner(World& w) {
  RunnerRig rig;
  MaterialLibrary* materials = MaterialLibrary::Find(w);
  if (!materials) materials = &w.Create("Materials").Add<MaterialLibrary>();
  std::shared_ptr<Material> runnerLook = materials->Get("RunnerMaterial");

  auto& player = w.Create("Player");
  player.SetTag("Player");
  rig.player = player.id();
  auto& mover = player.Add<CharacterMover>();
  mover.height = kRunnerHeight;
  mover.radius = kRunnerRadius;
  // Half the height, 2, lifts the box so that it spans 0 to 4 above the pivot at her feet.
  mover.center = {0, kRunnerHeight / 2, 0};
  mover.stepOffset = 0.5;
  mover.slopeLimit = 45;

  auto& model = Model(w, "PlayerFBX", player.id(), "runner", runnerLook);
  auto& animator = model.Add<Animator>();
  animator.AddClip(meshes::kRunClip, 0.7f, true);
  animator.AddClip(meshes::kJumpClip, 0.67f, false);
  animator.AddClip(meshes::kRollClip, 0.55f, false);
  animator.AddClip(meshes::kDeathClip, 1.2f, false);
  animator.Play(meshes::kRunClip);
  model.Add<PlayerAnimationController>();
  auto& rider = Model(w, "VantrelFBX", player.id(), "vantrel_aura", runnerLook);
  rider.SetActive(false);
  auto& jetpack = Model(w, "JetPack", player.id(), "runner_jetpack", runnerLook);
  jetpack.SetActive(false);

  // Added once the three models exist, because its fields refer to them. The standing height comes
  // from the constant that sized the mover, so the two agree.
  auto& runner = player.Add<PlayerScript>();
  runner.controller = &mover;
  runner.playerFBX = model;
  runner.vantrelFBX = rider;
  runner.jetPackObject = jetpack;
  runner.standingHeight = static_cast<float>(kRunnerHeight);
  player.Add<PlayerCollisionDetector>();
  player.Add<TrainHorn>();
  player.Add<PlayerPowerManager>();
  player.Add<UpperCoinsScript>();
  player.Add<RunnerBlink>().model = model;
  player.Add<PositionRecorder>();  // every run's positions, for a ghost of it later
  player.Add<GhostRunner>().model = model;

  auto& collector = w.Create("CoinCollector", player.id());
  collector.SetTag(track::kCoinCollectorTag);
  auto& reach = collector.Add<BoxCollider>();
  // A trigger reports overlaps without blocking, so this large box does not stop the runner
  // against the track.
  reach.isTrigger = true;
  reach.size = kCollectorSize;
  reach.center = kCollectorCenter;

  auto& particle = w.Create("PlayerSaveParticle", player.id());
  auto& fx = particle.Add<ParticleEffect>();
  fx.effect = "player_save";
  fx.duration = 1.2;
  fx.playOnEnable = true;
  // With playOnEnable set, activating the object through rig.sparkle is what starts the effect.
  particle.SetActive(false);
  rig.sparkle = particle.id();

  auto& cam = w.Create("Main Camera");
  cam.SetTag("MainCamera");
  rig.camera = cam.id();
  // The camera is not a child of the player, so this only sets the starting view; following her is
  // left to the CameraFollowScript below.
  cam.SetPosition(player.position() + kCameraOffset);
  cam.SetRotation(Quat::Euler(kCameraPitch, 0, 0));
  auto& camera = cam.Add<Camera>();
  camera.isMain = true;
  camera.farClip = kFarClip;
  camera.backgroundColor = Color::Rgb(0x9fd3f0);
  cam.Add<SwipeControl>();
  auto& follow = cam.Add<CameraFollowScript>();
  follow.target = player;
  // Same pitch as the starting rotation, so both need to change together.
  follow.groundPitch = static_cast<float>(kCameraPitch);
  cam.Add<RunFeedback>();  // after the chase camera: its shake rides on the frame's placement

  if (!RenderSettings::Find(w)) {
    auto& rs = cam.Add<RenderSettings>();
    rs.fog = true;
    // Matches the camera's background colour, so distant track melts into the sky instead of
    // showing an edge.
    rs.fogColor = Color::Rgb(0x9fd3f0);
    rs.fogStartDistance = kFogStart;
    rs.fogEndDistance = kFogEnd;
  }

  BuildSound(w);
  return rig;
}

/*
 * Turns each contact of the runner into its effects on the run. Contact compares the other
 * object's tag and hands over to one handler, which calls the power, sound, HUD and mission code
 * through instances that may be absent, so each is tested before use. Crash decides from the flags
 * kept by PlayerPowerManager whether the run ends. Follow-ups such as hiding a popup or raising
 * the music again are scheduled with Invoke under the names registered in the constructor.
 */
#include "game/pickups/PlayerCollisionDetector.h"

#include <charconv>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/render/ParticleEffect.h"
#include "game/audio/SoundManager.h"
#include "game/content/MeshCatalog.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/RunCarryOver.h"
#include "game/flow/RunFeedback.h"
#include "game/missions/MissionRules.h"
#include "game/options/HapticCue.h"
#include "game/options/PlayerOptions.h"
#include "game/pickups/PlayerPowerManager.h"
#include "game/pickups/RunnerHud.h"
#include "game/player/PlayerScript.h"
#include "game/track/TrackLayout.h"
#include "game/track/TrackTags.h"

namespace {
constexpr double kCoinSparkleHeight = 3.0;  // above a coin's root: over the runner's shoulders, where it shows
const eng::Vec3 kPowerBurstAt{0, 3.2, -1.2};  // from the runner's feet, units
constexpr eng::Color kMagnetColor = eng::Color::Rgb(0xFF9F1C);
constexpr eng::Color kDoubleCoinsColor = eng::Color::Rgb(0xFFD23F);
constexpr eng::Color kJetpackColor = eng::Color::Rgb(0x2EC4B6);

struct Tags {
  eng::Name train{track::kTrainTag}, small{track::kSmallBarricadeTag}, large{track::kLargeBarricadeTag}, coin{track::kCoinTag};
  eng::Name magnet{track::kMagnetTag}, doubleCoin{track::kDoubleCoinTag}, jetpack{track::kJetpackTag};
  eng::Name letter{track::kLetterTag}, side{track::kSideWallTag};
};
// Built at the first call and then kept, so a contact compares ready names instead of making nine
// new ones.
const Tags& T() {
  static const Tags t;
  return t;
}

void ShowSparkle() {
  GamePlayManager* gp = GamePlayManager::Instance();
  if (!gp) return;
  gp->runnerSparkle.SetActive(true);
  // Already on after an earlier pickup: replay it so every pickup shows.
  if (auto* fx = gp->runnerSparkle.Get<eng::ParticleEffect>()) {
    // Read at each pickup and set before Play, so the replay already uses the player's current
    // particle setting.
    fx->density = player_options::ParticleShare();
    fx->Play();
  }
}

// A taken pickup or letter is switched off, which gives it back to its pool.
void PutBack(eng::World& w, eng::ObjectId taken) {
  if (eng::SceneObject* o = w.Get(taken)) o->SetActive(false);
}

// Takes a pointer to the member, not the clip itself, so the clip is read only once the manager is
// known to exist and callers need no test of their own.
void PlayOneShot(eng::Name SoundManager::*clip) {
  if (SoundManager* sound = SoundManager::Instance()) sound->Play_OneShot(sound->*clip);
}
}  // namespace

// A burst where the pickup was taken, in the power's colour: over her shoulders and a step
// towards the camera, or her body hides it.
void PlayerCollisionDetector::PowerBurst(eng::Color color) {
  // The offset is along the world's axes: with the runner at z 50 the burst is at z 48.8, 3.2
  // above her feet. The haptic cue below does not depend on RunFeedback being there.
  if (RunFeedback* fx = RunFeedback::Instance()) fx->Power(object().position() + kPowerBurstAt, color);
  haptic_cue::Pickup();
}

// Invoke finds an operation by its name, so the spelling here must match the Invoke calls below
// letter for letter, odd spellings included.
PlayerCollisionDetector::PlayerCollisionDetector() {
  RegisterOp("DeactiveDoulbeTapSpriteAnim", [this] { DeactiveDoulbeTapSpriteAnim(); });
  RegisterOp("BgSoundVolumeHigh", [this] { BgSoundVolumeHigh(); });
  RegisterOp("waitLetter", [this] { waitLetter(); });
  RegisterOp("DisableDailyChallengePopUp", [this] { DisableDailyChallengePopUp(); });
}

// A tag that matches none of the branches has no effect. Trains and small barricades pass false to
// Crash, so rolling does not help against them; only the large barricade can be rolled under.
void PlayerCollisionDetector::Contact(const eng::ContactInfo& info) {
  const Tags& t = T();
  const eng::Name tag = info.otherTag;
  if (tag == t.train || tag == t.small) {
    Crash(false);
  } else if (tag == t.large) {
    Crash(true);
  } else if (tag == t.coin) {
    CoinCollected(info.other);
  } else if (tag == t.magnet) {
    MagnetPicked(info.other);
  } else if (tag == t.doubleCoin) {
    DoubleCoinPicked(info.other);
  } else if (tag == t.jetpack) {
    JetPackPicked(info.other);
  } else if (tag == t.side) {
    // Only the lane number is set back; previousLane keeps its value and nothing is moved here.
    if (PlayerScript* runner = PlayerScript::instance()) runner->currentLane = runner->previousLane;
  } else if (tag == t.letter) {
    LetterPicked(info.other);
  }
}

// The run ends only when none of the three protections holds; a missing power manager or runner
// counts as no protection. Rolling counts only when the obstacle allows it: a roll into a train
// without a power ends the run, while the same roll into a large barricade does nothing at all.
void PlayerCollisionDetector::Crash(bool protectedByRoll) {
  PlayerPowerManager* powers = PlayerPowerManager::instance();
  PlayerScript* runner = PlayerScript::instance();
  const bool jetpack = powers && powers->isJetpackEnabled;
  const bool vantrel = powers && powers->isVantrelRunPower;
  const bool rolling = protectedByRoll && runner && runner->isRolling;
  if (!jetpack && !vantrel && !rolling) {
    if (GamePlayManager* gp = GamePlayManager::Instance()) gp->GameIsOver();
    if (runner)
      if (auto* animator = runner->playerFBX.Get<eng::Animator>()) animator->Play(meshes::kDeathClip);
  }
  // A roll that already clears the obstacle leaves the Vantrel run unspent. Rolling into a train
  // does not count as clearing it, so there the save is used.
  if (vantrel && !rolling) SavePlayer();
}

// Shows the save animation and schedules its end, then lets the HUD carry out the save and hides
// the Vantrel power display.
void PlayerCollisionDetector::SavePlayer() {
  haptic_cue::VantrelSave();
  runner_hud::ShowSaveAnimation(true);
  Invoke("DeactiveDoulbeTapSpriteAnim", kSaveAnimSeconds);
  runner_hud::SaveRunner();
  runner_hud::ShowVantrelPower(false);
}

void PlayerCollisionDetector::CoinCollected(eng::ObjectId coin) {
  runner_hud::CoinCollected();
  if (RunFeedback* fx = RunFeedback::Instance())
    if (eng::SceneObject* o = world().Get(coin)) fx->Coin(o->position() + eng::Vec3{0, kCoinSparkleHeight, 0});
  if (SoundManager* sound = SoundManager::Instance()) {
    // Coins often follow each other closely; cutting the previous one-shot first keeps their
    // sounds from piling up.
    sound->StopOneShot();
    sound->Play_OneShot(sound->_coinsPickIp);
  }
  // Comes last because the sparkle above needs the coin's position. The switch-off also lets
  // UpperCoinsScript::Reset tell that a trail coin has since gone back to its pool.
  if (eng::SceneObject* o = world().Get(coin)) o->SetActive(false);
}

void PlayerCollisionDetector::MagnetPicked(eng::ObjectId pickup) {
  if (PlayerPowerManager* powers = PlayerPowerManager::instance()) powers->EnableMagnet();
  ShowSparkle();
  PowerBurst(kMagnetColor);
  PlayOneShot(&SoundManager::Slide);
  // The third magnet achieves mission 2. Mission numbers count from 0 while the counters' names
  // count from one, hence missionThreeCounter; the double coins and the jetpack follow the same
  // pattern.
  if (GameManager* gm = GameManager::Instance()) mission_rules::Advance(world().prefs(), 2, gm->missionThreeCounter, 3, 2);
  PutBack(world(), pickup);
}

void PlayerCollisionDetector::DoubleCoinPicked(eng::ObjectId pickup) {
  if (PlayerPowerManager* powers = PlayerPowerManager::instance()) powers->EnableDoubleCoin();
  ShowSparkle();
  PowerBurst(kDoubleCoinsColor);
  PlayOneShot(&SoundManager::Slide);
  if (GameManager* gm = GameManager::Instance()) mission_rules::Advance(world().prefs(), 6, gm->missionSevenCounter, 3, 2);
  PutBack(world(), pickup);
}

// Unlike the other pickups this one is not put back here: only its model child is hidden and the
// object itself stays active.
void PlayerCollisionDetector::JetPackPicked(eng::ObjectId pickup) {
  ShowSparkle();
  // It stays until it falls behind the camera, but taken it is no longer drawn: left in sight it
  // reads as missed, and the rising camera passes right over it.
  if (eng::SceneObject* o = world().Get(pickup))
    if (eng::SceneObject* model = o->FindChild(track::kPickupModelName)) model->SetActive(false);
  PowerBurst(kJetpackColor);
  SoundManager* sound = SoundManager::Instance();
  if (sound) {
    // Lowers the music under the pickup sounds; BgSoundVolumeHigh raises it again after
    // kMusicDuckSeconds.
    sound->SetMusicVolume(0.1f);
    sound->Play_OneShot(sound->Slide);
  }
  if (PlayerPowerManager* powers = PlayerPowerManager::instance()) powers->EnableJetPack();
  if (sound) sound->Play_OneShot(sound->vantrelPowerUpSound);
  // The fifth jetpack since the game started achieves mission 7.
  if (GameManager* gm = GameManager::Instance()) mission_rules::Advance(world().prefs(), 7, gm->missionEightCounter, 5, 4);
  Invoke("BgSoundVolumeHigh", kMusicDuckSeconds);
}

// Needs the object itself, since its name says which letter it is, so a letter that is already
// gone has no effect.
void PlayerCollisionDetector::LetterPicked(eng::ObjectId letter) {
  eng::SceneObject* o = world().Get(letter);
  if (!o) return;
  runner_hud::ShowLetterPopup(true);
  // The letter's name is its index in the word; anything else is skipped, not guessed at.
  const std::string& name = o->name();
  int index = -1;
  auto [end, err] = std::from_chars(name.data(), name.data() + name.size(), index);
  // The whole name must be a number of zero or more: "3" marks letter 3, while "3a" leaves
  // characters over, an empty name fails to parse and "-1" is negative. A letter that fails still
  // gets its popup and sound and is put back.
  if (err == std::errc() && end == name.data() + name.size() && index >= 0)
    runner_hud::MarkLetter(index);
  else
    eng::Log::Warning("Letter without an index name: " + name);
  Invoke("waitLetter", kLetterRefreshSeconds);
  PlayOneShot(&SoundManager::alphabetSound);
  haptic_cue::Pickup();
  ShowSparkle();
  runner_hud::ShowWordPanel();
  Invoke("DisableDailyChallengePopUp", kLetterPopupSeconds);
  PutBack(world(), letter);
}

void PlayerCollisionDetector::DeactiveDoulbeTapSpriteAnim() { runner_hud::ShowSaveAnimation(false); }

// Sets full volume outright rather than the level from before the jetpack.
void PlayerCollisionDetector::BgSoundVolumeHigh() {
  if (SoundManager* sound = SoundManager::Instance()) sound->SetMusicVolume(1);
}

void PlayerCollisionDetector::waitLetter() { runner_hud::RefreshWord(); }

void PlayerCollisionDetector::DisableDailyChallengePopUp() { runner_hud::ShowLetterPopup(false); }

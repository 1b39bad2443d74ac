/*
 * Reads and writes the player's progress and settings through the prefs, which are the source of
 * truth; the public fields are only filled in passing. Number getters go through ReadInt or
 * ReadFloat, which first write a missing key and then read it within its range. Number setters go
 * through WriteInt or WriteFloat, which store whatever they are given. The sound setting is a
 * string and does these steps itself.
 */
#include "game/save/GameStats.h"

#include <limits>

#include "engine/core/Saturate.h"
#include "game/save/SaveKeys.h"

namespace {
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();  // no range of ours: a flag, any int but 0 is set
constexpr float kMaxLevel = 1.01f;  // an upgrade bar's fill: six steps of 0.167 end at 1.002
constexpr int kLastLook = 4;        // characters 0 to 4
constexpr int kUpgradeSteps = 6;    // upgrades bought of one power
constexpr int kClaimed = 2;         // the daily reward's last state
constexpr int kRewardCycle = 7;     // daily words in a reward cycle
constexpr auto kDefault = SavedNumber::OutOfRange::Default;
}  // namespace

// Returns the value in range and leaves the same value in copy, but does not repair the store: a
// saved coin count of -5 reads as 0 and stays -5 until a setter runs. A missing key is added
// before the read, so even a getter can write to the save.
int GameStats::ReadInt(const char* key, int& copy, int lo, int hi, SavedNumber::OutOfRange policy) {
  eng::Prefs& p = world().prefs();
  if (!p.HasKey(key)) p.SetInt(key, 0);
  return copy = SavedNumber::ReadInt(p, key, 0, lo, hi, policy);
}

// The results are dropped; the calls matter for the keys they add. A new property needs its getter
// called here too, or its key would first be added by some later read.
void GameStats::Init() {
  CoinsCount();
  HighScore();
  Magnet_Value();
  JetFlying_Value();
  DoubleCoins_Value();
  VALIDBuyMagnetCoins();
  VALIDBuyFlyingJetCoins();
  VALIDBuyDoubleCoinsDis();
  PlayerSelect();
  MagnetPowerUpClickCount();
  DoubleCoinPowerUpClickCount();
  JetPowerUpClickCount();
  VantrelPurchase();
  IsSoundOn();
  FirstTimeDoubleTapPower();
  FirstTimeDoubleTapIconShow();
  RewardDailyChallenge();
  GetRewardDailyChallenge();
}

// The sum saturates and is clamped before it is stored: 30 coins and a delta of -50 give -20,
// stored and returned as 0. A price that must be paid in full therefore has to be checked against
// the balance before the call.
int GameStats::AddCoins(int64_t delta) {
  const int balance = eng::ClampInt(eng::SaturatingAdd(CoinsCount(), delta), 0, kIntMax);
  SetCoinsCount(balance);
  return balance;
}

// Starts from the charges as read, so a negative saved count weighs nothing: -3 saved and a delta
// of 2 give 2, not -1.
int GameStats::AddVantrelCharges(int64_t delta) {
  const int charges = eng::ClampInt(eng::SaturatingAdd(VantrelPurchase(), delta), 0, kIntMax);
  SetVantrelPurchase(charges);
  return charges;
}

// No range is checked here: SetPlayerSelect(9) stores 9 and leaves 9 in the copy, and the next
// PlayerSelect() returns 0 and resets the copy.
void GameStats::WriteInt(const char* key, int v, int& copy) {
  world().prefs().SetInt(key, v);
  copy = v;
}

float GameStats::ReadFloat(const char* key, float& copy) {
  eng::Prefs& p = world().prefs();
  if (!p.HasKey(key)) p.SetInt(key, 0);  // the default is written as the int 0; it reads as 0.0
  // The top is kMaxLevel and not 1, or a full bar saved as 1.002 would count as out of range and
  // be reported.
  return copy = SavedNumber::ReadFloat(p, key, 0, 0, kMaxLevel);
}

void GameStats::WriteFloat(const char* key, float v, float& copy) {
  world().prefs().SetFloat(key, v);
  copy = v;
}

int GameStats::CoinsCount() { return ReadInt(save_keys::kCoins, coins, 0, kIntMax); }
void GameStats::SetCoinsCount(int v) { WriteInt(save_keys::kCoins, v, coins); }
int GameStats::HighScore() { return ReadInt(save_keys::kHighScore, highScore, 0, kIntMax); }
void GameStats::SetHighScore(int v) { WriteInt(save_keys::kHighScore, v, highScore); }
float GameStats::Magnet_Value() { return ReadFloat(save_keys::kMagnetLevel, magnetValue); }
void GameStats::SetMagnet_Value(float v) { WriteFloat(save_keys::kMagnetLevel, v, magnetValue); }
float GameStats::JetFlying_Value() { return ReadFloat(save_keys::kJetpackLevel, jetValue); }
void GameStats::SetJetFlying_Value(float v) { WriteFloat(save_keys::kJetpackLevel, v, jetValue); }
float GameStats::DoubleCoins_Value() { return ReadFloat(save_keys::kDoubleCoinsLevel, doubleCoinValue); }
void GameStats::SetDoubleCoins_Value(float v) { WriteFloat(save_keys::kDoubleCoinsLevel, v, doubleCoinValue); }
int GameStats::VALIDBuyMagnetCoins() { return ReadInt(save_keys::kMagnetPrice, validBuyMagnetCoins, 0, kIntMax); }
void GameStats::SetVALIDBuyMagnetCoins(int v) { WriteInt(save_keys::kMagnetPrice, v, validBuyMagnetCoins); }
int GameStats::VALIDBuyFlyingJetCoins() {
  return ReadInt(save_keys::kJetpackPrice, validBuyFlyingJetCoins, 0, kIntMax);
}
void GameStats::SetVALIDBuyFlyingJetCoins(int v) { WriteInt(save_keys::kJetpackPrice, v, validBuyFlyingJetCoins); }
int GameStats::VALIDBuyDoubleCoinsDis() {
  return ReadInt(save_keys::kDoubleCoinsPrice, validBuyDoubleCoinsDis, 0, kIntMax);
}
void GameStats::SetVALIDBuyDoubleCoinsDis(int v) { WriteInt(save_keys::kDoubleCoinsPrice, v, validBuyDoubleCoinsDis); }
// A saved 7 reads as character 0; clamping would give 4, a different choice the player may never
// have made.
int GameStats::PlayerSelect() { return ReadInt(save_keys::kPlayerSelect, playerSelect, 0, kLastLook, kDefault); }
void GameStats::SetPlayerSelect(int v) { WriteInt(save_keys::kPlayerSelect, v, playerSelect); }
int GameStats::MagnetPowerUpClickCount() {
  return ReadInt(save_keys::kMagnetUpgrades, magnetpowerupclickCount, 0, kUpgradeSteps);
}
void GameStats::SetMagnetPowerUpClickCount(int v) { WriteInt(save_keys::kMagnetUpgrades, v, magnetpowerupclickCount); }
int GameStats::DoubleCoinPowerUpClickCount() {
  return ReadInt(save_keys::kDoubleCoinsUpgrades, doublecoinpowerupclickcount, 0, kUpgradeSteps);
}
void GameStats::SetDoubleCoinPowerUpClickCount(int v) {
  WriteInt(save_keys::kDoubleCoinsUpgrades, v, doublecoinpowerupclickcount);
}
int GameStats::JetPowerUpClickCount() {
  return ReadInt(save_keys::kJetpackUpgrades, jetpowerupclickcount, 0, kUpgradeSteps);
}
void GameStats::SetJetPowerUpClickCount(int v) { WriteInt(save_keys::kJetpackUpgrades, v, jetpowerupclickcount); }
int GameStats::VantrelPurchase() { return ReadInt(save_keys::kVantrelCharges, vantrelpurchase, 0, kIntMax); }
void GameStats::SetVantrelPurchase(int v) { WriteInt(save_keys::kVantrelCharges, v, vantrelpurchase); }

// The string is returned as stored, with no check that it is "True" or "False"; a missing key is
// first saved as "True".
std::string GameStats::IsSoundOn() {
  eng::Prefs& p = world().prefs();
  if (!p.HasKey(save_keys::kSoundOn)) p.SetString(save_keys::kSoundOn, "True");
  return issoundon = p.GetString(save_keys::kSoundOn, "True");
}
void GameStats::SetIsSoundOn(const std::string& v) {
  world().prefs().SetString(save_keys::kSoundOn, v);
  issoundon = v;
}

int GameStats::FirstTimeDoubleTapPower() {
  return ReadInt(save_keys::kFirstTimeDoubleTapPower, firstTimedoubletapPower, kIntMin, kIntMax);
}
void GameStats::SetFirstTimeDoubleTapPower(int v) {
  WriteInt(save_keys::kFirstTimeDoubleTapPower, v, firstTimedoubletapPower);
}
int GameStats::FirstTimeDoubleTapIconShow() {
  return ReadInt(save_keys::kFirstTimeDoubleTapIconShow, firsttimeDoubletapiconShow, kIntMin, kIntMax);
}
void GameStats::SetFirstTimeDoubleTapIconShow(int v) {
  WriteInt(save_keys::kFirstTimeDoubleTapIconShow, v, firsttimeDoubletapiconShow);
}
// Clamping a damaged 3 would give 2, a reward already claimed; the default policy gives 0, none
// earned.
int GameStats::RewardDailyChallenge() {
  return ReadInt(save_keys::kRewardDailyChallenge, rewardDailyChallenge, 0, kClaimed, kDefault);
}
void GameStats::SetRewardDailyChallenge(int v) { WriteInt(save_keys::kRewardDailyChallenge, v, rewardDailyChallenge); }
// A saved 9 likewise reads as 0 words, where clamping would give 7, a full cycle.
int GameStats::GetRewardDailyChallenge() {
  return ReadInt(save_keys::kGetRewardDailyChallenge, getRewardDailyChallenge, 0, kRewardCycle, kDefault);
}
void GameStats::SetGetRewardDailyChallenge(int v) {
  WriteInt(save_keys::kGetRewardDailyChallenge, v, getRewardDailyChallenge);
}

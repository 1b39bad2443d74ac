#include "game/save/GameStats.h"

#include <limits>

#include "engine/core/Saturate.h"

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

int GameStats::ReadInt(const char* key, int& copy, int lo, int hi, SavedNumber::OutOfRange policy) {
  eng::Prefs& p = world().prefs();
  if (!p.HasKey(key)) p.SetInt(key, 0);
  return copy = SavedNumber::ReadInt(p, key, 0, lo, hi, policy);
}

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

int GameStats::AddCoins(int64_t delta) {
  const int balance = eng::ClampInt(eng::SaturatingAdd(CoinsCount(), delta), 0, kIntMax);
  SetCoinsCount(balance);
  return balance;
}

int GameStats::AddVantrelCharges(int64_t delta) {
  const int charges = eng::ClampInt(eng::SaturatingAdd(VantrelPurchase(), delta), 0, kIntMax);
  SetVantrelPurchase(charges);
  return charges;
}

void GameStats::WriteInt(const char* key, int v, int& copy) {
  world().prefs().SetInt(key, v);
  copy = v;
}

float GameStats::ReadFloat(const char* key, float& copy) {
  eng::Prefs& p = world().prefs();
  if (!p.HasKey(key)) p.SetInt(key, 0);  // the default is written as the int 0; it reads as 0.0
  return copy = SavedNumber::ReadFloat(p, key, 0, 0, kMaxLevel);
}

void GameStats::WriteFloat(const char* key, float v, float& copy) {
  world().prefs().SetFloat(key, v);
  copy = v;
}

int GameStats::CoinsCount() { return ReadInt("coins", coins, 0, kIntMax); }
void GameStats::SetCoinsCount(int v) { WriteInt("coins", v, coins); }
int GameStats::HighScore() { return ReadInt("highScore", highScore, 0, kIntMax); }
void GameStats::SetHighScore(int v) { WriteInt("highScore", v, highScore); }
float GameStats::Magnet_Value() { return ReadFloat("magnetValue", magnetValue); }
void GameStats::SetMagnet_Value(float v) { WriteFloat("magnetValue", v, magnetValue); }
float GameStats::JetFlying_Value() { return ReadFloat("jetValue", jetValue); }
void GameStats::SetJetFlying_Value(float v) { WriteFloat("jetValue", v, jetValue); }
float GameStats::DoubleCoins_Value() { return ReadFloat("doubleCoinValue", doubleCoinValue); }
void GameStats::SetDoubleCoins_Value(float v) { WriteFloat("doubleCoinValue", v, doubleCoinValue); }
int GameStats::VALIDBuyMagnetCoins() { return ReadInt("validBuyMagnetCoins", validBuyMagnetCoins, 0, kIntMax); }
void GameStats::SetVALIDBuyMagnetCoins(int v) { WriteInt("validBuyMagnetCoins", v, validBuyMagnetCoins); }
int GameStats::VALIDBuyFlyingJetCoins() { return ReadInt("validBuyFlyingJetCoins", validBuyFlyingJetCoins, 0, kIntMax); }
void GameStats::SetVALIDBuyFlyingJetCoins(int v) { WriteInt("validBuyFlyingJetCoins", v, validBuyFlyingJetCoins); }
int GameStats::VALIDBuyDoubleCoinsDis() { return ReadInt("validBuyDoubleCoinsDis", validBuyDoubleCoinsDis, 0, kIntMax); }
void GameStats::SetVALIDBuyDoubleCoinsDis(int v) { WriteInt("validBuyDoubleCoinsDis", v, validBuyDoubleCoinsDis); }
int GameStats::PlayerSelect() { return ReadInt("playerSelect", playerSelect, 0, kLastLook, kDefault); }
void GameStats::SetPlayerSelect(int v) { WriteInt("playerSelect", v, playerSelect); }
int GameStats::MagnetPowerUpClickCount() { return ReadInt("magnetpowerupclickCount", magnetpowerupclickCount, 0, kUpgradeSteps); }
void GameStats::SetMagnetPowerUpClickCount(int v) { WriteInt("magnetpowerupclickCount", v, magnetpowerupclickCount); }
int GameStats::DoubleCoinPowerUpClickCount() {
  return ReadInt("doublecoinpowerupclickcount", doublecoinpowerupclickcount, 0, kUpgradeSteps);
}
void GameStats::SetDoubleCoinPowerUpClickCount(int v) {
  WriteInt("doublecoinpowerupclickcount", v, doublecoinpowerupclickcount);
}
int GameStats::JetPowerUpClickCount() { return ReadInt("jetpowerupclickcount", jetpowerupclickcount, 0, kUpgradeSteps); }
void GameStats::SetJetPowerUpClickCount(int v) { WriteInt("jetpowerupclickcount", v, jetpowerupclickcount); }
int GameStats::VantrelPurchase() { return ReadInt("vantrelpurchase", vantrelpurchase, 0, kIntMax); }
void GameStats::SetVantrelPurchase(int v) { WriteInt("vantrelpurchase", v, vantrelpurchase); }

std::string GameStats::IsSoundOn() {
  eng::Prefs& p = world().prefs();
  if (!p.HasKey("issoundon")) p.SetString("issoundon", "True");
  return issoundon = p.GetString("issoundon", "True");
}
void GameStats::SetIsSoundOn(const std::string& v) {
  world().prefs().SetString("issoundon", v);
  issoundon = v;
}

int GameStats::FirstTimeDoubleTapPower() { return ReadInt("firstTimedoubletapPower", firstTimedoubletapPower, kIntMin, kIntMax); }
void GameStats::SetFirstTimeDoubleTapPower(int v) { WriteInt("firstTimedoubletapPower", v, firstTimedoubletapPower); }
int GameStats::FirstTimeDoubleTapIconShow() {
  return ReadInt("firsttimeDoubletapiconShow", firsttimeDoubletapiconShow, kIntMin, kIntMax);
}
void GameStats::SetFirstTimeDoubleTapIconShow(int v) {
  WriteInt("firsttimeDoubletapiconShow", v, firsttimeDoubletapiconShow);
}
int GameStats::RewardDailyChallenge() { return ReadInt("rewardDailyChallenge", rewardDailyChallenge, 0, kClaimed, kDefault); }
void GameStats::SetRewardDailyChallenge(int v) { WriteInt("rewardDailyChallenge", v, rewardDailyChallenge); }
int GameStats::GetRewardDailyChallenge() { return ReadInt("getRewardDailyChallenge", getRewardDailyChallenge, 0, kRewardCycle, kDefault); }
void GameStats::SetGetRewardDailyChallenge(int v) { WriteInt("getRewardDailyChallenge", v, getRewardDailyChallenge); }

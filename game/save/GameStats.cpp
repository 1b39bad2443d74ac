/*
 * Reads and writes progress and settings in the world's prefs, with a getter and setter pair per
 * key. ReadInt and ReadFloat create an absent key before reading it, WriteInt and WriteFloat store
 * a value, and each of them updates the copy field passed by reference; the sound setting, kept as
 * text, does the same by hand. Ranges are applied when an int is read, not when it is written. The
 * two Add methods read, add, clamp and write back through the same pairs.
 */
#include "game/save/GameStats.h"

#include <algorithm>
#include <limits>

#include "engine/core/Saturate.h"

namespace {
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();  // no range of ours: the caller judges the value
}  // namespace

int GameStats::ReadInt(const char* key, int& copy, int lo, int hi) {
  eng::Prefs& p = world().prefs();
  if (!p.HasKey(key)) p.SetInt(key, 0);
  const int saved = p.GetInt(key, 0);
  copy = eng::ClampInt(saved, lo, hi);
  // Read as the nearest sane value, and left as it is in the file: only a change writes.
  if (copy != saved && std::find(warned_.begin(), warned_.end(), key) == warned_.end()) {
    // The list holds pointers, and the search compares addresses, not text. That works because
    // each key is read from a single literal in its own getter, so a repeated read passes the same
    // pointer.
    warned_.push_back(key);
    eng::Log::Warning(std::string("GameStats: saved ") + key + " " + std::to_string(saved) + " is outside " +
                      std::to_string(lo) + ".." + std::to_string(hi) + "; reading it as " + std::to_string(copy));
  }
  return copy;
}

void GameStats::Init() {
  // The results are dropped: the calls are made for the default that each getter writes. A new
  // property needs its own call here, or its key is created only when something first reads it.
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
  // CoinsCount() has already turned a negative saved balance into 0, so a saved -20 plus 50 gives
  // 50, not 30. Spending 50 from 30 gives -20, which is clamped to 0, and the return value does
  // not tell the caller about the shortfall.
  const int balance = eng::ClampInt(eng::SaturatingAdd(CoinsCount(), delta), 0, kIntMax);
  SetCoinsCount(balance);
  return balance;
}

int GameStats::AddVantrelCharges(int64_t delta) {
  // With 2 charges a delta of -3 leaves 0, so a caller that must refuse such a use has to compare
  // with VantrelPurchase() first.
  const int charges = eng::ClampInt(eng::SaturatingAdd(VantrelPurchase(), delta), 0, kIntMax);
  SetVantrelPurchase(charges);
  return charges;
}

void GameStats::WriteInt(const char* key, int v, int& copy) {
  // Stored as given, without a range: a negative balance written here comes back from ReadInt as
  // 0. Code that applies a change to a balance gets its limits from AddCoins or AddVantrelCharges.
  world().prefs().SetInt(key, v);
  copy = v;
}

float GameStats::ReadFloat(const char* key, float& copy) {
  eng::Prefs& p = world().prefs();
  if (!p.HasKey(key)) p.SetInt(key, 0);  // the default is written as the int 0; it reads as 0.0
  // Unlike the ints, a float is returned as stored, with no clamp and no warning.
  return copy = p.GetFloat(key, 0);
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
// With the whole int range as bounds the clamp changes nothing and no warning is logged, so a
// saved 9 comes back as 9 and the caller has to check it.
int GameStats::PlayerSelect() { return ReadInt("playerSelect", playerSelect, kIntMin, kIntMax); }
void GameStats::SetPlayerSelect(int v) { WriteInt("playerSelect", v, playerSelect); }
int GameStats::MagnetPowerUpClickCount() { return ReadInt("magnetpowerupclickCount", magnetpowerupclickCount, kIntMin, kIntMax); }
void GameStats::SetMagnetPowerUpClickCount(int v) { WriteInt("magnetpowerupclickCount", v, magnetpowerupclickCount); }
int GameStats::DoubleCoinPowerUpClickCount() {
  return ReadInt("doublecoinpowerupclickcount", doublecoinpowerupclickcount, kIntMin, kIntMax);
}
void GameStats::SetDoubleCoinPowerUpClickCount(int v) {
  WriteInt("doublecoinpowerupclickcount", v, doublecoinpowerupclickcount);
}
int GameStats::JetPowerUpClickCount() { return ReadInt("jetpowerupclickcount", jetpowerupclickcount, kIntMin, kIntMax); }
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
int GameStats::RewardDailyChallenge() { return ReadInt("rewardDailyChallenge", rewardDailyChallenge, kIntMin, kIntMax); }
void GameStats::SetRewardDailyChallenge(int v) { WriteInt("rewardDailyChallenge", v, rewardDailyChallenge); }
// The `Get` belongs to the property's name: this is a value of its own under its own key, not
// another way to read rewardDailyChallenge.
int GameStats::GetRewardDailyChallenge() { return ReadInt("getRewardDailyChallenge", getRewardDailyChallenge, kIntMin, kIntMax); }
void GameStats::SetGetRewardDailyChallenge(int v) { WriteInt("getRewardDailyChallenge", v, getRewardDailyChallenge); }

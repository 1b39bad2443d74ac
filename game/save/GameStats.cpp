#include "game/save/GameStats.h"

int GameStats::ReadInt(const char* key, int& copy) {
  eng::Prefs& p = world().prefs();
  if (!p.HasKey(key)) p.SetInt(key, 0);
  return copy = p.GetInt(key, 0);
}

void GameStats::WriteInt(const char* key, int v, int& copy) {
  world().prefs().SetInt(key, v);
  copy = v;
}

float GameStats::ReadFloat(const char* key, float& copy) {
  eng::Prefs& p = world().prefs();
  if (!p.HasKey(key)) p.SetInt(key, 0);  // the default is written as the int 0; it reads as 0.0
  return copy = p.GetFloat(key, 0);
}

void GameStats::WriteFloat(const char* key, float v, float& copy) {
  world().prefs().SetFloat(key, v);
  copy = v;
}

int GameStats::CoinsCount() { return ReadInt("coins", coins); }
void GameStats::SetCoinsCount(int v) { WriteInt("coins", v, coins); }
int GameStats::HighScore() { return ReadInt("highScore", highScore); }
void GameStats::SetHighScore(int v) { WriteInt("highScore", v, highScore); }
float GameStats::Magnet_Value() { return ReadFloat("magnetValue", magnetValue); }
void GameStats::SetMagnet_Value(float v) { WriteFloat("magnetValue", v, magnetValue); }
float GameStats::JetFlying_Value() { return ReadFloat("jetValue", jetValue); }
void GameStats::SetJetFlying_Value(float v) { WriteFloat("jetValue", v, jetValue); }
float GameStats::DoubleCoins_Value() { return ReadFloat("doubleCoinValue", doubleCoinValue); }
void GameStats::SetDoubleCoins_Value(float v) { WriteFloat("doubleCoinValue", v, doubleCoinValue); }
int GameStats::VALIDBuyMagnetCoins() { return ReadInt("validBuyMagnetCoins", validBuyMagnetCoins); }
void GameStats::SetVALIDBuyMagnetCoins(int v) { WriteInt("validBuyMagnetCoins", v, validBuyMagnetCoins); }
int GameStats::VALIDBuyFlyingJetCoins() { return ReadInt("validBuyFlyingJetCoins", validBuyFlyingJetCoins); }
void GameStats::SetVALIDBuyFlyingJetCoins(int v) { WriteInt("validBuyFlyingJetCoins", v, validBuyFlyingJetCoins); }
int GameStats::VALIDBuyDoubleCoinsDis() { return ReadInt("validBuyDoubleCoinsDis", validBuyDoubleCoinsDis); }
void GameStats::SetVALIDBuyDoubleCoinsDis(int v) { WriteInt("validBuyDoubleCoinsDis", v, validBuyDoubleCoinsDis); }
int GameStats::PlayerSelect() { return ReadInt("playerSelect", playerSelect); }
void GameStats::SetPlayerSelect(int v) { WriteInt("playerSelect", v, playerSelect); }
int GameStats::MagnetPowerUpClickCount() { return ReadInt("magnetpowerupclickCount", magnetpowerupclickCount); }
void GameStats::SetMagnetPowerUpClickCount(int v) { WriteInt("magnetpowerupclickCount", v, magnetpowerupclickCount); }
int GameStats::DoubleCoinPowerUpClickCount() {
  return ReadInt("doublecoinpowerupclickcount", doublecoinpowerupclickcount);
}
void GameStats::SetDoubleCoinPowerUpClickCount(int v) {
  WriteInt("doublecoinpowerupclickcount", v, doublecoinpowerupclickcount);
}
int GameStats::JetPowerUpClickCount() { return ReadInt("jetpowerupclickcount", jetpowerupclickcount); }
void GameStats::SetJetPowerUpClickCount(int v) { WriteInt("jetpowerupclickcount", v, jetpowerupclickcount); }
int GameStats::VantrelPurchase() { return ReadInt("vantrelpurchase", vantrelpurchase); }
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

int GameStats::FirstTimeDoubleTapPower() { return ReadInt("firstTimedoubletapPower", firstTimedoubletapPower); }
void GameStats::SetFirstTimeDoubleTapPower(int v) { WriteInt("firstTimedoubletapPower", v, firstTimedoubletapPower); }
int GameStats::FirstTimeDoubleTapIconShow() {
  return ReadInt("firsttimeDoubletapiconShow", firsttimeDoubletapiconShow);
}
void GameStats::SetFirstTimeDoubleTapIconShow(int v) {
  WriteInt("firsttimeDoubletapiconShow", v, firsttimeDoubletapiconShow);
}
int GameStats::RewardDailyChallenge() { return ReadInt("rewardDailyChallenge", rewardDailyChallenge); }
void GameStats::SetRewardDailyChallenge(int v) { WriteInt("rewardDailyChallenge", v, rewardDailyChallenge); }
int GameStats::GetRewardDailyChallenge() { return ReadInt("getRewardDailyChallenge", getRewardDailyChallenge); }
void GameStats::SetGetRewardDailyChallenge(int v) { WriteInt("getRewardDailyChallenge", v, getRewardDailyChallenge); }

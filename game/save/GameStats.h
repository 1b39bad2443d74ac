#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/save/SavedNumber.h"

// Accessor of persisted progress and settings. Every getter writes its default when the key is
// absent, then reads the key; every setter writes at once. Saved numbers are read within what the
// game can hold or show (SavedNumber): a negative balance, best score, price or charge count reads
// as 0, an upgrade count past six as six, a level past a full bar as full, and a character or
// daily-reward state the game does not know as 0. Each property also keeps the value it last read
// or wrote in the field named like its key (nothing reads those copies).
class GameStats : public eng::Component {
 public:
  int CoinsCount();                          // "coins", coin balance; default 0
  void SetCoinsCount(int v);
  // Adds to the balance (a negative delta spends), stopping at 0 and at int's end instead of
  // wrapping; returns the new balance.
  int AddCoins(int64_t delta);
  int HighScore();                           // "highScore", best run score; default 0
  void SetHighScore(int v);
  float Magnet_Value();                      // "magnetValue", upgrade level as a fill fraction; int 0
  void SetMagnet_Value(float v);
  float JetFlying_Value();                   // "jetValue"; int 0
  void SetJetFlying_Value(float v);
  float DoubleCoins_Value();                 // "doubleCoinValue"; int 0
  void SetDoubleCoins_Value(float v);
  int VALIDBuyMagnetCoins();                 // "validBuyMagnetCoins", next magnet upgrade price; 0
  void SetVALIDBuyMagnetCoins(int v);
  int VALIDBuyFlyingJetCoins();              // "validBuyFlyingJetCoins"; 0
  void SetVALIDBuyFlyingJetCoins(int v);
  int VALIDBuyDoubleCoinsDis();              // "validBuyDoubleCoinsDis"; 0
  void SetVALIDBuyDoubleCoinsDis(int v);
  int PlayerSelect();                        // "playerSelect", selected character 0-4; 0
  void SetPlayerSelect(int v);
  int MagnetPowerUpClickCount();             // "magnetpowerupclickCount", upgrades bought 0-6; 0
  void SetMagnetPowerUpClickCount(int v);
  int DoubleCoinPowerUpClickCount();         // "doublecoinpowerupclickcount"; 0
  void SetDoubleCoinPowerUpClickCount(int v);
  int JetPowerUpClickCount();                // "jetpowerupclickcount"; 0
  void SetJetPowerUpClickCount(int v);
  int VantrelPurchase();                     // "vantrelpurchase", Vantrel charges owned; 0
  void SetVantrelPurchase(int v);
  int AddVantrelCharges(int64_t delta);      // as AddCoins, for the charges
  std::string IsSoundOn();                   // "issoundon", "True" or "False"; "True"
  void SetIsSoundOn(const std::string& v);
  int FirstTimeDoubleTapPower();             // "firstTimedoubletapPower", first-launch grant made; 0
  void SetFirstTimeDoubleTapPower(int v);
  int FirstTimeDoubleTapIconShow();          // "firsttimeDoubletapiconShow", hint icon shown once; 0
  void SetFirstTimeDoubleTapIconShow(int v);
  int RewardDailyChallenge();                // "rewardDailyChallenge", 0 none, 1 earned, 2 claimed; 0
  void SetRewardDailyChallenge(int v);
  int GetRewardDailyChallenge();             // "getRewardDailyChallenge", words this cycle 0-7; 0
  void SetGetRewardDailyChallenge(int v);

  // Reads every value once, so each absent key gets its default now: a run's first read of a
  // counter (the daily word's reward at its first completion) then adds no key mid-run.
  void Init() override;

  // The last values read or written.
  int coins = 0, highScore = 0;
  float magnetValue = 0, jetValue = 0, doubleCoinValue = 0;
  int validBuyMagnetCoins = 0, validBuyFlyingJetCoins = 0, validBuyDoubleCoinsDis = 0;
  int playerSelect = 0, magnetpowerupclickCount = 0, doublecoinpowerupclickcount = 0, jetpowerupclickcount = 0;
  int vantrelpurchase = 0;
  std::string issoundon = "True";
  int firstTimedoubletapPower = 0, firsttimeDoubletapiconShow = 0, rewardDailyChallenge = 0,
      getRewardDailyChallenge = 0;

 private:
  int ReadInt(const char* key, int& copy, int lo, int hi,
              SavedNumber::OutOfRange policy = SavedNumber::OutOfRange::Clamp);
  void WriteInt(const char* key, int v, int& copy);
  float ReadFloat(const char* key, float& copy);
  void WriteFloat(const char* key, float v, float& copy);
};

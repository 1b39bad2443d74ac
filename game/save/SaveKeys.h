#pragma once

// The keys GameStats keeps the player's progress under. Spelt exactly as saved games hold them
// (misspellings and odd cases included): a change would lose what players have.
namespace save_keys {

inline constexpr const char* kCoins = "coins";                       // int, coin balance
inline constexpr const char* kHighScore = "highScore";               // int, best run score
inline constexpr const char* kMagnetLevel = "magnetValue";           // float, magnet upgrade level as a fill fraction
inline constexpr const char* kJetpackLevel = "jetValue";             // float, jetpack upgrade level
inline constexpr const char* kDoubleCoinsLevel = "doubleCoinValue";  // float, double-coins upgrade level
inline constexpr const char* kMagnetPrice = "validBuyMagnetCoins";   // int, next magnet upgrade price
inline constexpr const char* kJetpackPrice = "validBuyFlyingJetCoins";      // int, next jetpack upgrade price
inline constexpr const char* kDoubleCoinsPrice = "validBuyDoubleCoinsDis";  // int, next double-coins upgrade price
inline constexpr const char* kPlayerSelect = "playerSelect";                // int, chosen runner look 0-4
inline constexpr const char* kMagnetUpgrades = "magnetpowerupclickCount";   // int, magnet upgrades bought 0-6
inline constexpr const char* kDoubleCoinsUpgrades =
    "doublecoinpowerupclickcount";                                       // int, double-coins upgrades bought 0-6
inline constexpr const char* kJetpackUpgrades = "jetpowerupclickcount";  // int, jetpack upgrades bought 0-6
inline constexpr const char* kVantrelCharges = "vantrelpurchase";        // int, Vantrel charges held
inline constexpr const char* kSoundOn = "issoundon";                     // string, "True" or "False"
inline constexpr const char* kFirstTimeDoubleTapPower =
    "firstTimedoubletapPower";  // int, the first-start charge was given
inline constexpr const char* kFirstTimeDoubleTapIconShow =
    "firsttimeDoubletapiconShow";                                             // int, the charge icon was shown once
inline constexpr const char* kRewardDailyChallenge = "rewardDailyChallenge";  // int, the daily word reward state
inline constexpr const char* kGetRewardDailyChallenge = "getRewardDailyChallenge";  // int, the daily word reward rung

}  // namespace save_keys

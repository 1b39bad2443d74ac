#pragma once

// The keys the store saves under, besides the powers' extra seconds (PowerExtraTime) and the
// progress GameStats keeps. Spelt exactly as saved games hold them (the leading space included).
namespace store_keys {

// Each power's upgrade level (float) and next price (int) once more, written at each upgrade.
inline constexpr const char* kMagnetLevelCopy = " SMT";
inline constexpr const char* kMagnetPriceCopy = "ValidCoinsToBuyMagnet";
inline constexpr const char* kJetpackLevelCopy = "SFET";
inline constexpr const char* kJetpackPriceCopy = "ValidcoinsToBuyFire";
inline constexpr const char* kDoubleCoinsLevelCopy = "SDCD";
inline constexpr const char* kDoubleCoinsPriceCopy = "ValidCoinsToBuyDoubleCoins";
// Followed by a runner look's number 1-4: int 1 once that look is bought.
inline constexpr const char* kLookBoughtPrefix = "Purchase";

}  // namespace store_keys

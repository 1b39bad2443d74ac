#pragma once

// The tags the track's objects and the runner's magnet volume carry: set by the scene's builders,
// read by the contact handlers, the hurdles and the tutorial. Spelt exactly as written
// (misspellings included): templates and saved data carry them, and a typo on either side would
// silently break a contact.
namespace track {

inline constexpr const char* kTrainTag = "Train";                   // a train's front face
inline constexpr const char* kSmallBarricadeTag = "SmallBarigade";  // jump it
inline constexpr const char* kLargeBarricadeTag = "LargeBarigade";  // roll under it
inline constexpr const char* kCoinTag = "Coin";
inline constexpr const char* kMagnetTag = "MagnetPower";
inline constexpr const char* kDoubleCoinTag = "DoubleCoin";
inline constexpr const char* kJetpackTag = "JatPackPower";
inline constexpr const char* kLetterTag = "alphabet";               // a letter of the daily word
inline constexpr const char* kSideWallTag = "Side Collider";        // a train's side
inline constexpr const char* kCoinCollectorTag = "CoinCollector";   // the runner's magnet volume
inline constexpr const char* kGantryTag = "Gantry";                 // a sign over the track: the camera keeps clear of it

}  // namespace track

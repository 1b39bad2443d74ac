#pragma once
#include <array>
#include <string>

// The meshes the renderer knows by name (MeshRenderer::mesh), built procedurally at start-up, and
// the measures they are built to, so that the track, obstacles and runner line up with them.
//
// World: +z is forward along the track, +y up, x to the right; one unit is about 0.4 m.
// Every mesh stands on its origin's ground (y = 0) and is centred in x; a segment starts at its
// origin and runs to +kSegmentLength, every other mesh is centred in z. The particle and the
// pickup glow are centred on their origin in y too.
namespace meshes {

inline constexpr const char* kSegment = "segment";            // ground, 3 lanes with rails and sleepers
inline constexpr const char* kTrainRed = "train_red";         // red carriage with white stripes
inline constexpr const char* kTrainGreen = "train_green";     // green carriage with white dots
inline constexpr const char* kTrainSlanted = "train_slanted"; // carriage whose front is a ramp up to its roof
inline constexpr const char* kBarricadeSmall = "barricade_small";  // low: jump over it
inline constexpr const char* kBarricadeLarge = "barricade_large";  // striped bar on posts: roll under it
inline constexpr const char* kCoin = "coin";                  // upright disc, turn it about y to spin
inline constexpr const char* kMagnet = "magnet";
inline constexpr const char* kJetpack = "jetpack";
inline constexpr const char* kDoubleCoins = "doublecoins";
inline constexpr const char* kBuilding = "building";          // scenery block beside the track
inline constexpr const char* kStreet = "street";              // the pavement either side of a segment, under the buildings
inline constexpr const char* kPlatformSide = "platform_side"; // low wall along the outer edge of a segment
inline constexpr const char* kRunner = "runner";              // the girl, posed by the Animator's clip
inline constexpr const char* kRunnerJetpack = "runner_jetpack";  // the girl flying with the jetpack
inline constexpr const char* kVantrelAura = "vantrel_aura";   // translucent-looking shell around the runner
inline constexpr const char* kParticle = "particle";          // a glowing 1 x 1 diamond facing -z, tinted per particle
inline constexpr const char* kPickupGlow = "pickup_glow";     // a see-through halo disc behind a pickup, radius 1
inline constexpr const char* kBillboard = "billboard";        // a sign on two posts above the track
inline constexpr const char* kMenuSet = "menu_set";          // the street behind the main menu, in one piece
// Letters of the daily word: "letter_A" ... "letter_Z".
inline constexpr const char* kLetterPrefix = "letter_";

// The runner's clips, posed from the Animator on the renderer's object or a parent.
inline constexpr const char* kRunClip = "Run";
inline constexpr const char* kJumpClip = "Jump";
inline constexpr const char* kRollClip = "Roll";
inline constexpr const char* kDeathClip = "DeathOne";  // the crash
inline constexpr const char* kIdleClip = "Idle";       // standing behind the menus
inline constexpr std::array<const char*, 5> kRunnerClips = {kRunClip, kJumpClip, kRollClip, kDeathClip, kIdleClip};
inline constexpr int kRunnerPoseFrames = 8;  // poses baked per clip, picked by normalized time

// ---- measures, world units
inline constexpr double kLaneSpacing = 5;        // lane centres at -5, 0, +5
inline constexpr double kSegmentLength = 60;     // a segment covers z 0..60
inline constexpr double kSegmentWidth = 18;      // ground from x -9 to +9
inline constexpr double kTrainLength = 30;       // carriages: z -15..+15
inline constexpr double kTrainWidth = 4;
inline constexpr double kTrainHeight = 5;
inline constexpr double kSmallBarricadeHeight = 2;
inline constexpr double kLargeBarricadeClearance = 2.4;  // free height under the bar
inline constexpr double kLargeBarricadeHeight = 4.4;
inline constexpr double kBarricadeWidth = 4.2;
inline constexpr double kRunnerHeight = 3;
inline constexpr double kCoinRadius = 0.8;       // the coin's centre is at y = kCoinRadius
inline constexpr double kBuildingHeight = 24;    // a block 14 x 24 x 20
inline constexpr double kPlatformSideLength = kSegmentLength;  // z 0..60, like a segment
inline constexpr double kStreetFrom = 12.4;     // x either side where the pavement starts, past the side walls
inline constexpr double kStreetTo = 70;         // and where it ends, past the buildings
// The sign over the track, drawn at the track's own scale: its board spans the three lanes above
// the camera on a roof (y 17.5) and below the camera of a jetpack flight (y 41).
inline constexpr double kGantryBoardBottom = 24;
inline constexpr double kGantryBoardTop = 28;
inline constexpr double kGantryBoardWidth = 23;  // x -11.5..11.5
inline constexpr double kGantryBoardDepth = 0.6; // z -0.3..0.3

// Every name above, letters included, in a fixed order.
inline constexpr std::array<const char*, 20> kFixedMeshes = {
    kSegment,     kTrainRed,    kTrainGreen,    kTrainSlanted, kBarricadeSmall, kBarricadeLarge, kCoin,
    kMagnet,      kJetpack,     kDoubleCoins,   kBuilding,     kPlatformSide,   kRunner,         kRunnerJetpack,
    kVantrelAura, kParticle,    kPickupGlow,    kBillboard,    kMenuSet,        kStreet};
inline constexpr int kLetterCount = 26;
inline constexpr int kFixedMeshCount = static_cast<int>(kFixedMeshes.size());
inline constexpr int kMeshCount = kFixedMeshCount + kLetterCount;
std::string MeshName(int index);  // 0 <= index < kMeshCount; empty outside
inline std::string LetterMeshName(char upper) { return std::string(kLetterPrefix) + upper; }

}  // namespace meshes

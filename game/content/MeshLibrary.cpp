/*
 * Maps a catalogue name to the builder that makes its mesh, and a clip's normalized time to a pose
 * index. The name "runner" yields one still pose, clip 0 at frame 0; other poses come from
 * BuildRunnerPose, whose frame argument takes the range RunnerPoseFrame returns.
 */
#include "game/content/MeshLibrary.h"

#include <cmath>
#include <string>

#include "game/content/MeshCatalog.h"

namespace content {

// A failed lookup leaves `out` untouched. Letters need exactly one capital after the prefix, so
// "letter_a" and "letter_AB" fail.
bool BuildMesh(std::string_view name, MeshData& out) {
  using namespace meshes;
  if (name == kSegment) out = BuildSegment();
  else if (name == kTrainRed) out = BuildTrain(false);
  else if (name == kTrainGreen) out = BuildTrain(true);
  else if (name == kTrainSlanted) out = BuildSlantedTrain();
  else if (name == kBarricadeSmall) out = BuildSmallBarricade();
  else if (name == kBarricadeLarge) out = BuildLargeBarricade();
  else if (name == kCoin) out = BuildCoin();
  else if (name == kMagnet) out = BuildMagnet();
  else if (name == kJetpack) out = BuildJetpack();
  else if (name == kDoubleCoins) out = BuildDoubleCoins();
  else if (name == kBuilding) out = BuildBuilding();
  else if (name == kPlatformSide) out = BuildPlatformSide();
  else if (name == kStreet) out = BuildStreet();
  else if (name == kRunner) out = BuildRunnerPose(0, 0);
  else if (name == kRunnerJetpack) out = BuildRunnerJetpack();
  else if (name == kVantrelAura) out = BuildVantrelAura();
  else if (name == kParticle) out = BuildParticle();
  else if (name == kPickupGlow) out = BuildPickupGlow();
  else if (name == kBillboard) out = BuildBillboard();
  else if (name == kMenuSet) out = BuildMenuSet();
  else if (name.size() == std::string_view(kLetterPrefix).size() + 1 && name.substr(0, name.size() - 1) == kLetterPrefix &&
           name.back() >= 'A' && name.back() <= 'Z')
    out = BuildLetter(name.back());
  else
    return false;
  return true;
}

int RunnerPoseFrame(float t, bool loops) {
  constexpr int n = meshes::kRunnerPoseFrames;
  // Negatives clamp before the wrap, so a loop at -0.25 shows pose 0, not 6.
  if (!(t >= 0)) t = 0;  // NaN too
  if (loops) {
    t -= std::floor(t);
    const int f = static_cast<int>(t * n);
    return f >= n ? 0 : f;
  }
  // Keeps huge times out of the int cast, which would be undefined.
  if (t >= 1) return n - 1;
  // Non-looping clips spread their poses from the first to the last frame.
  const int f = static_cast<int>(t * (n - 1) + 0.5f);
  // Rounded to the nearest pose: 0.5 gives 3.5 + 0.5, pose 4.
  return f < 0 ? 0 : (f > n - 1 ? n - 1 : f);
}

}  // namespace content

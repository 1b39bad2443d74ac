#pragma once
#include "engine/core/Handle.h"

// Small helpers the track's components share.
namespace track {

// The operation the despawn checks repeat while their object is out: has the camera passed it?
inline constexpr const char* kCameraCheckOp = "CheckForCameraPosition";

// World z of the main camera; false when the scene has none.
bool MainCameraZ(double& z);
// The lane (0..2) whose x is nearest to `x`; 1 without a GameManager.
int NearestLane(double x);
// A row with a barricade in every lane stands between fromZ and toZ (world z) on the track now.
bool WalledRowAhead(double fromZ, double toZ);

}  // namespace track

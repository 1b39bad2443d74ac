#pragma once
#include "engine/core/Handle.h"

// Small helpers the track's components share.
namespace track {

// World z of the main camera; false when the scene has none.
bool MainCameraZ(double& z);

}  // namespace track

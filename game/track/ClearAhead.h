#pragma once
#include "engine/core/Math.h"

// Clears the way in front of a revived runner: the obstacle she hit and every one ahead of her in
// her lane switch off, which gives them back to their pools. A revive that leaves her inside the
// train she ran into shows nothing but its roof for a second.
namespace track {

struct ClearCorridor {
  double fromX = 0, toX = 0;  // world x the runner covers: her place and the lane she is heading to
  double fromZ = 0;           // world z of her back: an obstacle still overlapping her counts
  double toZ = 0;             // world z where the cleared stretch ends
  double feetY = 0;           // world y of her feet: a train she stands on stays, or she would fall through
  double atZ = 0;             // world z of her feet
};

// Switches off every pooled train, ramp and barricade whose footprint overlaps the corridor.
// Answers how many, and where the nearest one stood (its centre at the runner's side), for the
// effect. Runs once per revive: it walks the obstacle pools.
int ClearAhead(const ClearCorridor& corridor, eng::Vec3* nearest = nullptr);

}  // namespace track

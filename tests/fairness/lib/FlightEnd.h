#pragma once
#include "fairness/lib/Proofs.h"

namespace fairness {

// The game's rule for ending a flight, on a Course: while the landing stretch holds a row walled
// across every lane, the flight goes on and the game looks again a moment later.
FlightEndRule GameFlightEnd(const Motion& m);

}  // namespace fairness

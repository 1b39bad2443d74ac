#pragma once
#include <string_view>

#include "engine/Engine.h"

// The full-screen loading overlay of a run's way out and, over it, the double-reward offer with
// its two answers: "Watch" runs `yesOp` of `target`, "No thanks" runs `noOp`. Both start hidden.
struct LoadingOverlay {
  eng::ObjRef loading;  // the overlay
  eng::ObjRef offer;    // the double-reward offer, below the overlay
};
LoadingOverlay BuildLoadingOverlay(eng::World& w, eng::ObjectId parent, const eng::Component& target, eng::Name yesOp,
                                   eng::Name noOp, std::string_view question);

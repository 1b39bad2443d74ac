#include "game/scenes/TrackSetup.h"

#include "engine/Engine.h"

void RegisterTrackTemplates(eng::World&) {}
void BuildTrack(eng::World&) {}

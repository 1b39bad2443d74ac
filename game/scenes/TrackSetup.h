#pragma once
namespace eng {
class World;
}

// Templates of segments, blocks, trains, barricades, coins and pickups.
void RegisterTrackTemplates(eng::World& w);
// The track's managers and pools in the play scene.
void BuildTrack(eng::World& w);

#pragma once
namespace eng {
class World;
}

// The ad and service objects of a scene. The loading scene brings the ones that live for the whole
// run (the ad manager and its adapters) and schedules the daily reminder; both scenes get the
// banner slots; the play scene gets the data-use consent popup.
void BuildAdsObjects(eng::World& w, bool loadingScene);

#pragma once
namespace eng {
class World;
}

// The ad and service objects of a scene: the loading scene gets the ones that outlive it.
void BuildAdsObjects(eng::World& w, bool loadingScene);

#pragma once
namespace eng {
class World;
}

// The play scene: game flow, saved data, the menu registry with every screen, the runner's place.
void BuildGamePlayScene(eng::World& w);

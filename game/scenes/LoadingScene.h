#pragma once
namespace eng {
class World;
}

// The small first scene: title, progress bar and the consent popup.
void BuildLoadingScene(eng::World& w);

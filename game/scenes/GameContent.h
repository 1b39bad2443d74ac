#pragma once
namespace eng {
class World;
}

// Scene names, exactly as the game loads them.
inline constexpr const char* kLoadingScene = "Loading";
inline constexpr const char* kGamePlayScene = "Game Play";

// Registers every scene and template of the game with the world. The shells call it once, then
// load kLoadingScene.
void RegisterGame(eng::World& world);

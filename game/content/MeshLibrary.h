#pragma once
#include <string_view>

#include "game/content/MeshData.h"

namespace content {

// Builds the mesh of a catalogue name (game/content/MeshCatalog.h); false for a name it does not
// know. Deterministic: the same name always gives the same mesh.
bool BuildMesh(std::string_view name, MeshData& out);

// The runner in clip `clip` (index into meshes::kRunnerClips) at pose `frame` of
// meshes::kRunnerPoseFrames, evenly spread over the clip's normalized time.
MeshData BuildRunnerPose(int clip, int frame);

// The pose frame for a normalized time: looping clips wrap, others hold their last pose.
int RunnerPoseFrame(float normalizedTime, bool loops);

// Parts of the catalogue, one file each.
MeshData BuildSegment();
MeshData BuildPlatformSide();
MeshData BuildStreet();
MeshData BuildBuilding();
MeshData BuildTrain(bool green);
MeshData BuildSlantedTrain();
MeshData BuildSmallBarricade();
MeshData BuildLargeBarricade();
MeshData BuildCoin();
MeshData BuildMagnet();
MeshData BuildJetpack();
MeshData BuildDoubleCoins();
MeshData BuildLetter(char upper);
MeshData BuildRunnerJetpack();
MeshData BuildVantrelAura();
MeshData BuildParticle();
MeshData BuildPickupGlow();
MeshData BuildBillboard();
MeshData BuildMenuSet();

}  // namespace content

#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Name.h"
#include "game/content/MeshCatalog.h"
#include "game/content/MeshData.h"

namespace platform::render {

// Every procedural mesh of the catalogue, and the runner's baked poses, laid end to end in one
// vertex array, each known by an index. Built once on the CPU; the scene renderer uploads it.
class MeshTable {
 public:
  struct Entry {
    int firstVertex = 0;
    int vertexCount = 0;
    float radius = 0;    // bounding sphere about the mesh origin, mesh units
    float opacity = 1;
  };

  void Build();
  const std::vector<content::MeshVertex>& vertices() const { return vertices_; }
  const std::vector<Entry>& entries() const { return entries_; }

  // The mesh of that name, -1 for none (an unknown name is reported once).
  int Resolve(eng::Name mesh);
  // The runner's mesh for a clip index (meshes::kRunnerClips) and pose frame.
  int RunnerPose(int clip, int frame) const;
  int runnerMesh() const { return runner_; }
  // Index in meshes::kRunnerClips of a clip name, -1 for another clip.
  int RunnerClipIndex(eng::Name clip) const;

 private:
  int Add(content::MeshData&& mesh);

  std::vector<content::MeshVertex> vertices_;
  std::vector<Entry> entries_;
  std::vector<int> byName_;    // Name id -> entry, -1 none, -2 reported missing
  int runner_ = -1;
  int poseBase_ = -1;
  eng::Name clipNames_[meshes::kRunnerClips.size()];
};

}  // namespace platform::render

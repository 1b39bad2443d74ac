/*
 * Lays meshes end to end in one vertex array and turns names, clips and frames into entry indices.
 * Build comes first: it adds the named meshes, looks up the runner among them, then appends the
 * poses as one unbroken block. Resolve reads a table indexed by name id and also writes to it, to
 * remember misses.
 */
#include "platform/render/MeshTable.h"

#include "engine/core/Log.h"
#include "game/content/MeshCatalog.h"
#include "game/content/MeshLibrary.h"

namespace platform::render {

int MeshTable::Add(content::MeshData&& mesh) {
  Entry e;
  e.firstVertex = static_cast<int>(vertices_.size());
  e.vertexCount = static_cast<int>(mesh.vertices.size());
  e.radius = mesh.BoundingRadius();
  e.opacity = mesh.opacity;
  vertices_.insert(vertices_.end(), mesh.vertices.begin(), mesh.vertices.end());
  entries_.push_back(e);
  return static_cast<int>(entries_.size()) - 1;
}

void MeshTable::Build() {
  vertices_.clear();
  entries_.clear();
  byName_.clear();
  for (int i = 0; i < meshes::kMeshCount; ++i) {
    const eng::Name name(meshes::MeshName(i));
    content::MeshData mesh;
    // A mesh that cannot be built takes no entry, so an entry index may differ from the catalogue
    // number i.
    if (!content::BuildMesh(name.str(), mesh)) continue;
    const int index = Add(std::move(mesh));
    if (byName_.size() <= name.id()) byName_.resize(name.id() + 1, -1);
    byName_[name.id()] = index;
  }
  runner_ = Resolve(meshes::kRunner);
  poseBase_ = static_cast<int>(entries_.size());
  for (int clip = 0; clip < static_cast<int>(meshes::kRunnerClips.size()); ++clip) {
    clipNames_[clip] = meshes::kRunnerClips[static_cast<size_t>(clip)];
    for (int f = 0; f < meshes::kRunnerPoseFrames; ++f) Add(content::BuildRunnerPose(clip, f));
  }
}

int MeshTable::Resolve(eng::Name mesh) {
  if (mesh.empty()) return -1;
  if (mesh.id() < byName_.size() && byName_[mesh.id()] != -1) return byName_[mesh.id()] < 0 ? -1 : byName_[mesh.id()];
  if (byName_.size() <= mesh.id()) byName_.resize(mesh.id() + 1, -1);
  // The -2 mark makes the next lookup of this name return -1 without a second warning.
  byName_[mesh.id()] = -2;
  eng::Log::Warning("Mesh '" + mesh.str() + "' is not in the catalogue: its renderers draw nothing");
  return -1;
}

int MeshTable::RunnerPose(int clip, int frame) const {
  if (poseBase_ < 0 || clip < 0 || clip >= static_cast<int>(meshes::kRunnerClips.size())) return runner_;
  if (frame < 0) frame = 0;
  if (frame >= meshes::kRunnerPoseFrames) frame = meshes::kRunnerPoseFrames - 1;
  // Poses lie clip by clip: if a clip had 10 frames, clip 2 at frame 3 would be poseBase_ + 23.
  return poseBase_ + clip * meshes::kRunnerPoseFrames + frame;
}

int MeshTable::RunnerClipIndex(eng::Name clip) const {
  for (int i = 0; i < static_cast<int>(meshes::kRunnerClips.size()); ++i)
    if (clipNames_[i] == clip) return i;
  return -1;
}

}  // namespace platform::render

#pragma once
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Name.h"
#include "platform/render/FrameStats.h"
#include "platform/render/Gl.h"
#include "platform/render/MeshTable.h"
#include "platform/render/Viewport.h"

namespace eng {
class Camera;
class MeshRenderer;
class ParticleEffect;
class World;
}  // namespace eng

namespace platform::render {

// Per-instance data as the shader reads it: the model placement relative to the camera (three rows
// of a 3 x 4 matrix), the material tint, the look's two colours and the curve offset.
struct Instance {
  float row0[4], row1[4], row2[4];
  float tint[4];
  float primary[4];
  float secondary[4];
  float curve[4];
};

// Draws the world's MeshRenderers through its main camera: flat shading with one light and soft
// ambient, linear fog, the curved world, the far plane and culling mask. Instances of one mesh go
// out in one instanced draw, so a frame costs about one draw call per distinct mesh in view.
// Positions are made relative to the camera in double before they become floats.
class SceneRenderer {
 public:
  struct Group {
    int mesh;
    int first;  // into instances()
    int count;
    bool ghost = false;  // the see-through ghost runner, drawn last
  };

  SceneRenderer();
  ~SceneRenderer();

  // GL objects and the meshes; needs a current context. False when the shaders failed.
  bool Init();
  bool ready() const { return program_ != 0; }
  // The mesh table, built on first use (the CPU half of Init).
  void BuildMeshes();
  bool meshesBuilt() const { return meshesBuilt_; }
  // CPU half of a frame: what to draw, grouped by mesh (no GL calls; tests use it alone).
  void Collect(eng::World& world, float aspect);
  // GPU half: clears the viewport and draws what Collect gathered.
  void Draw(const Viewport& viewport, FrameStats& stats);

  const std::vector<Instance>& instances() const { return sorted_; }
  const std::vector<Group>& groups() const { return groups_; }
  int culled() const { return culled_; }
  bool hasCamera() const { return hasCamera_; }
  MeshTable& meshes() {
    BuildMeshes();
    return table_;
  }

 private:
  struct Item {
    int mesh;
    Instance data;
  };
  // The camera's frame: where it stands and what it sees.
  struct View {
    eng::Vec3 position;                // world units
    eng::Vec3 right, up, forward;      // unit
    double nearClip = 0, farClip = 0;  // world units
    double tanX = 0, tanY = 0;         // of the half angles of view
    double secX = 0, secY = 0;
    // Whether a sphere at `rel` (world units from the camera, bent by the curve) is in view.
    bool Sees(const eng::Vec3& rel, double radius) const;
  };
  // The steps of Collect: the camera's matrices, fog and light, the meshes in view, and their
  // grouping into one draw per mesh.
  View SetUpCamera(const eng::Camera& cam, float aspect);
  void ReadLighting(eng::World& world);
  void CollectMeshes(eng::World& world, const eng::Camera& cam, const View& view);
  void Batch();
  // An instance of `r`'s mesh `mesh` at world position `at`, with its object's rotation, scale and
  // look; false, and `in` unfinished, when it is out of view.
  bool Place(const eng::MeshRenderer& r, int mesh, const eng::Vec3& at, const View& view, Instance& in);
  // The ghost runner a run races, if one is in view: one see-through copy of the runner's model
  // where the ghost is, in a pose of its own, drawn after everything else in one call.
  void CollectGhost(const View& view);
  int MeshFor(const eng::MeshRenderer& r);
  void CollectParticles(eng::World& world, const eng::Vec3& camPos, const eng::Vec3& right, const eng::Vec3& up,
                        const eng::Vec3& fwd);

  MeshTable table_;
  std::vector<const eng::MeshRenderer*> renderers_;
  std::vector<eng::ParticleEffect*> effects_;
  std::vector<Item> items_;
  std::vector<Instance> sorted_;
  std::vector<Group> groups_;
  std::vector<int> counts_;
  bool ghostShown_ = false;  // Collect found a ghost in view
  Instance ghost_{};         // its instance
  int ghostMesh_ = -1;       // its pose
  int culled_ = 0;
  bool hasCamera_ = false;
  bool meshesBuilt_ = false;

  // Frame constants from Collect.
  std::array<float, 16> viewProj_{};
  float clear_[3] = {0, 0, 0};
  float fogColor_[3] = {0.5f, 0.5f, 0.5f};
  float fogStart_ = 0, fogEnd_ = 1e9f;
  float ambient_[3] = {0.2f, 0.2f, 0.2f};
  float forward_[3] = {0, 0, 1};

  GLuint program_ = 0, vao_ = 0, meshVbo_ = 0, instanceVbo_ = 0;
  GLint uViewProj_ = -1, uForward_ = -1, uFogColor_ = -1, uFogRange_ = -1, uAmbient_ = -1, uOpacity_ = -1;
  size_t instanceCapacity_ = 0;
};

}  // namespace platform::render

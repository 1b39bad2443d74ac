/*
 * Turns the world's mesh renderers, the ghost runner and the particles into instanced draw calls.
 * Collect does a frame's CPU work: it reads the camera and lighting, culls, fills one Instance per
 * visible thing and groups them by mesh. Draw then uploads the sorted instances and issues one
 * call per group. The two share sorted_, groups_ and the camera and fog values, so Collect must
 * run before Draw in a frame. Positions are kept relative to the camera throughout, which is why
 * the matrix sent to the shader holds no camera position.
 */
#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/World.h"
#include "game/content/MaterialLooks.h"
#include "game/content/MeshCatalog.h"
#include "game/content/MeshLibrary.h"
#include "game/content/ParticleLooks.h"
#include "game/ghost/GhostRunner.h"
#include "platform/render/CurvedWorld.h"
#include "platform/render/GlProgram.h"

namespace platform::render {
namespace {

const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;   // rgb, and the colour role in alpha (1, 2 or 255)
layout(location = 3) in vec4 aRow0;
layout(location = 4) in vec4 aRow1;
layout(location = 5) in vec4 aRow2;
layout(location = 6) in vec4 aTint;
layout(location = 7) in vec4 aPrimary;
layout(location = 8) in vec4 aSecondary;
layout(location = 9) in vec4 aCurve;
uniform mat4 uViewProj;
uniform vec3 uForward;
uniform vec3 uFogColor;
uniform vec2 uFogRange;   // start, end
uniform vec3 uAmbient;
uniform float uOpacity;
out vec4 vColor;
const vec3 kLight = vec3(0.42, 0.82, -0.39);
void main() {
  vec4 p = vec4(aPos, 1.0);
  vec3 rel = vec3(dot(aRow0, p), dot(aRow1, p), dot(aRow2, p));
  vec3 n = normalize(vec3(dot(aRow0.xyz, aNormal), dot(aRow1.xyz, aNormal), dot(aRow2.xyz, aNormal)));
  float ahead = dot(rel, uForward);
  if (ahead > 0.0) { float k = ahead / 100.0; rel += aCurve.xyz * (k * k); }
  if (dot(n, rel) > 0.0) n = -n;  // light the side that faces the camera
  float role = aColor.a * 255.0;
  vec3 base = role < 1.5 ? aPrimary.rgb : (role < 2.5 ? aSecondary.rgb : aColor.rgb);
  base *= aTint.rgb;
  float diffuse = max(dot(n, normalize(kLight)), 0.0);
  float sky = 0.5 + 0.5 * n.y;
  vec3 lit = (role > 2.5 && role < 3.5) ? base : base * (uAmbient + vec3(0.22 * sky + 0.78 * diffuse));  // glows are unlit
  float dist = length(rel);
  float fog = clamp((uFogRange.y - dist) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
  vColor = vec4(mix(uFogColor, lit, fog), aTint.a * uOpacity);
  gl_Position = uViewProj * vec4(rel, 1.0);
}
)";

// Light and fog are worked out per vertex, so only the blended result is passed through here.
const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

constexpr GLuint kInstanceAttrib = 3;  // first per-instance attribute
// Draw points attribute kInstanceAttrib + i at the i-th vec4 of Instance, so the order of its
// fields must follow the shader's locations from 3 on.
constexpr int kInstanceVec4s = static_cast<int>(sizeof(Instance) / (4 * sizeof(float)));
// The division above rounds down; this stops the build if Instance gains a field that does not
// fill a whole vec4.
static_assert(sizeof(Instance) == kInstanceVec4s * 4 * sizeof(float));

// Splits 0xRRGGBB into 0..1 floats: 0x14213D gives 20/255, 33/255 and 61/255. `out` needs room for
// four floats unless withAlpha is false.
void Rgb(uint32_t hex, float* out, bool withAlpha = true) {
  out[0] = ((hex >> 16) & 255) / 255.0f, out[1] = ((hex >> 8) & 255) / 255.0f, out[2] = (hex & 255) / 255.0f;
  if (withAlpha) out[3] = 1;
}

constexpr uint32_t kGhostTint = 0xBFE3FF;  // the ghost runner's colour over her look
constexpr float kGhostOpacity = 0.45f;

// The nearest Animator, starting at the object itself and going up through its parents; null when
// there is none.
const eng::Animator* FindAnimator(const eng::SceneObject& o) {
  for (const eng::SceneObject* s = &o; s; s = s->parentObject())
    if (const eng::Animator* a = s->Get<eng::Animator>()) return a;
  return nullptr;
}

}  // namespace

SceneRenderer::SceneRenderer() {
  // Room for a busy frame up front, so the lists seldom grow while the game runs; larger scenes
  // still fit, at the cost of an allocation.
  renderers_.reserve(2048);
  effects_.reserve(64);
  items_.reserve(2048);
  sorted_.reserve(2048);
  groups_.reserve(128);
}

void SceneRenderer::BuildMeshes() {
  // Init, Collect and the renderer's PrepareMore may each get here first; only the first call does
  // the work.
  if (meshesBuilt_) return;
  meshesBuilt_ = true;
  table_.Build();
  // One slot per mesh, as Batch indexes counts_ by mesh number.
  counts_.assign(table_.entries().size(), 0);
}

SceneRenderer::~SceneRenderer() {
  // Names still at 0 were not made and are skipped. The others need their GL context to be current
  // here.
  if (program_) glDeleteProgram(program_);
  if (meshVbo_) glDeleteBuffers(1, &meshVbo_);
  if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool SceneRenderer::Init() {
  BuildMeshes();
  program_ = BuildProgram(kVertexShader, kFragmentShader, "scene");
  // program_ stays 0, which makes Draw stop after clearing the viewport.
  if (!program_) return false;
  uViewProj_ = glGetUniformLocation(program_, "uViewProj");
  uForward_ = glGetUniformLocation(program_, "uForward");
  uFogColor_ = glGetUniformLocation(program_, "uFogColor");
  uFogRange_ = glGetUniformLocation(program_, "uFogRange");
  uAmbient_ = glGetUniformLocation(program_, "uAmbient");
  uOpacity_ = glGetUniformLocation(program_, "uOpacity");

  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &meshVbo_);
  glBindBuffer(GL_ARRAY_BUFFER, meshVbo_);
  const auto& v = table_.vertices();
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(content::MeshVertex)), v.data(), GL_STATIC_DRAW);
  const GLsizei stride = sizeof(content::MeshVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(content::MeshVertex, px)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(content::MeshVertex, nx)));
  glEnableVertexAttribArray(2);
  // Normalised, so byte 255 reads as 1.0; the shader multiplies alpha by 255 to get the role back.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(content::MeshVertex, r)));
  glGenBuffers(1, &instanceVbo_);
  // Attributes 0 to 2 keep reading meshVbo_: each pointer call recorded the buffer bound at that
  // moment.
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  for (int i = 0; i < kInstanceVec4s; ++i) {
    glEnableVertexAttribArray(kInstanceAttrib + i);
    // Steps once per instance instead of once per vertex. The pointers themselves are left to
    // Draw, since they differ from group to group.
    glVertexAttribDivisor(kInstanceAttrib + i, 1);
  }
  glBindVertexArray(0);
  return true;
}

int SceneRenderer::MeshFor(const eng::MeshRenderer& r) {
  const int mesh = table_.Resolve(r.mesh);
  // Only the runner's mesh is swapped for a pose; other meshes, and -1 for none, go back as they
  // are.
  if (mesh < 0 || mesh != table_.runnerMesh()) return mesh;
  // The runner takes the pose of its Animator's clip.
  const eng::Animator* anim = FindAnimator(r.object());
  if (!anim) return mesh;
  const int clip = table_.RunnerClipIndex(anim->current());
  // A clip without baked poses falls back to the plain runner mesh, as does a runner without an
  // Animator.
  if (clip < 0) return mesh;
  const eng::Animator::Clip* c = anim->FindClip(anim->current());
  return table_.RunnerPose(clip, content::RunnerPoseFrame(anim->normalizedTime(), c && c->loop));
}

void SceneRenderer::Collect(eng::World& world, float aspect) {
  // Emptied before the camera check, so a frame without a camera does not draw the last frame's
  // meshes.
  items_.clear();
  sorted_.clear();
  groups_.clear();
  culled_ = 0;
  ghostShown_ = false;
  const eng::Camera* cam = eng::Camera::Main(world);
  // With no main camera, one found in the world will do.
  if (!cam) cam = world.FindComponent<eng::Camera>();
  hasCamera_ = cam != nullptr;
  if (!cam) {
    Rgb(0x14213D, clear_, false);  // no camera yet (menus): the night blue behind the UI
    return;
  }
  // After a lazy start the table may still be empty, and the steps below look up meshes, radii and
  // counts in it.
  BuildMeshes();
  const View view = SetUpCamera(*cam, aspect);
  ReadLighting(world);
  CollectMeshes(world, *cam, view);
  CollectGhost(view);
  CollectParticles(world, view.position, view.right, view.up, view.forward);
  // Comes last: it sorts what the three collectors have gathered.
  Batch();
}

SceneRenderer::View SceneRenderer::SetUpCamera(const eng::Camera& cam, float aspect) {
  View v;
  const eng::SceneObject& co = cam.object();
  v.position = co.position();
  const eng::Quat camRot = co.rotation();
  v.right = camRot.Rotate({1, 0, 0}), v.up = camRot.Rotate({0, 1, 0}), v.forward = camRot.Rotate({0, 0, 1});
  // The far plane is kept at least 0.01 beyond the near one, so the divisions by their difference
  // below never meet zero.
  v.nearClip = std::max(0.01, cam.nearClip), v.farClip = std::max(v.nearClip + 0.01, cam.farClip);
  // The field of view is the full vertical angle in degrees; dividing by 360 rather than 180
  // halves it too. 60 gives tan 30°, about 0.577.
  v.tanY = std::tan(cam.fieldOfView * 3.14159265358979323846 / 360.0), v.tanX = v.tanY * aspect;
  // Secants of the half angles, with which Sees widens the side planes by a sphere's radius.
  v.secX = std::sqrt(1 + v.tanX * v.tanX), v.secY = std::sqrt(1 + v.tanY * v.tanY);

  // View (rows right, up, -forward) then projection, column-major.
  const double f = 1 / v.tanY;
  // Maps depth to -1 at the near plane and 1 at the far one. With near 1 and far 101, a is -1.02
  // and b is -2.02: depth 1 gives (1.02 - 2.02) / 1 = -1, and depth 101 gives (103.02 - 2.02) /
  // 101 = 1.
  const double a = (v.farClip + v.nearClip) / (v.nearClip - v.farClip),
               b = 2 * v.farClip * v.nearClip / (v.nearClip - v.farClip);
  const double P[4][4] = {{f / aspect, 0, 0, 0}, {0, f, 0, 0}, {0, 0, a, b}, {0, 0, -1, 0}};
  const eng::Vec3 &right = v.right, &up = v.up, &fwd = v.forward;
  const double V[3][3] = {{right.x, right.y, right.z}, {up.x, up.y, up.z}, {-fwd.x, -fwd.y, -fwd.z}};
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) {
      double sum = 0;
      for (int k = 0; k < 3; ++k) sum += P[r][k] * (c < 3 ? V[k][c] : 0);
      // The view has no translation, so the last column is the projection's own.
      if (c == 3) sum = P[r][3];
      // Row r of column c sits at c * 4 + r, the layout glUniformMatrix4fv takes without a
      // transpose.
      viewProj_[static_cast<size_t>(c * 4 + r)] = static_cast<float>(sum);
    }
  forward_[0] = static_cast<float>(fwd.x), forward_[1] = static_cast<float>(fwd.y), forward_[2] = static_cast<float>(fwd.z);
  clear_[0] = cam.backgroundColor.r, clear_[1] = cam.backgroundColor.g, clear_[2] = cam.backgroundColor.b;
  return v;
}

void SceneRenderer::ReadLighting(eng::World& world) {
  const eng::RenderSettings* rs = eng::RenderSettings::Find(world);
  // So far off that the shader's fog factor clamps to 1, meaning no fog; this stands when there
  // are no settings or their fog is off.
  fogStart_ = 1e8f, fogEnd_ = 1e9f;
  if (rs) {
    ambient_[0] = rs->ambientLight.r, ambient_[1] = rs->ambientLight.g, ambient_[2] = rs->ambientLight.b;
    fogColor_[0] = rs->fogColor.r, fogColor_[1] = rs->fogColor.g, fogColor_[2] = rs->fogColor.b;
    if (rs->fog) fogStart_ = static_cast<float>(rs->fogStartDistance), fogEnd_ = static_cast<float>(rs->fogEndDistance);
  } else {
    ambient_[0] = ambient_[1] = ambient_[2] = 0.2f;
  }
}

// `bent` is the sphere's centre relative to the camera. A side plane leans, so a radius measured
// square to it reaches radius * sec sideways: at a half angle of 45°, a sphere of radius 1 at
// depth 10 is kept up to 10 + 1.41 from the axis.
bool SceneRenderer::View::Sees(const eng::Vec3& bent, double radius) const {
  const double depth = eng::Vec3::Dot(bent, forward);
  const double x = eng::Vec3::Dot(bent, right), y = eng::Vec3::Dot(bent, up);
  return !(depth + radius < nearClip || depth - radius > farClip || std::fabs(x) > depth * tanX + radius * secX ||
           std::fabs(y) > depth * tanY + radius * secY);
}

void SceneRenderer::CollectMeshes(eng::World& world, const eng::Camera& cam, const View& view) {
  renderers_.clear();
  // The pointers are gathered afresh each frame and used only within this call.
  world.renderables().ForEach([this](const eng::MeshRenderer& r) { renderers_.push_back(&r); });
  for (const eng::MeshRenderer* r : renderers_) {
    // A hidden renderer is not counted as culled; only the layer mask and the view test below are.
    if (!r->visible()) continue;
    if (!cam.Draws(r->layer())) {
      ++culled_;
      continue;
    }
    const int mesh = MeshFor(*r);
    if (mesh < 0) continue;
    Item item;
    item.mesh = mesh;
    if (!Place(*r, mesh, r->object().position(), view, item.data)) {
      ++culled_;
      continue;
    }
    items_.push_back(item);
  }
}

// Fills `in` for one mesh drawn at `at`, or returns false and leaves it untouched when the mesh is
// out of view. The position is separate from the object's own so that the ghost can be placed
// elsewhere.
bool SceneRenderer::Place(const eng::MeshRenderer& r, int mesh, const eng::Vec3& at, const View& view, Instance& in) {
  static const eng::Name kQOffset("_QOffset");
  const eng::SceneObject& o = r.object();
  // Subtracted before the values are cut down to float, so precision holds far from the world's
  // origin.
  const eng::Vec3 rel = at - view.position;
  const eng::Quat rot = o.rotation();
  const eng::Vec3 s = o.lossyScale();
  const eng::Vec4 curve = r.material ? r.material->GetVector(kQOffset) : eng::Vec4{};

  // Cull on the bounding sphere, bent like the mesh will be.
  const double radius =
      table_.entries()[static_cast<size_t>(mesh)].radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  // The radius grows with the largest scale on any axis, whatever its sign: a radius of 2 scaled
  // by (1, 2, -3) becomes 6.
  if (!view.Sees(rel + CurveOffset(curve, eng::Vec3::Dot(rel, view.forward)), radius)) return false;

  // The object's scaled axes are the matrix's columns and `rel` its fourth; they are stored by
  // rows, so the shader gets each coordinate from one dot product.
  const eng::Vec3 cx = rot.Rotate({s.x, 0, 0}), cy = rot.Rotate({0, s.y, 0}), cz = rot.Rotate({0, 0, s.z});
  float* rows[3] = {in.row0, in.row1, in.row2};
  const double cols[4][3] = {{cx.x, cx.y, cx.z}, {cy.x, cy.y, cy.z}, {cz.x, cz.y, cz.z}, {rel.x, rel.y, rel.z}};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col) rows[row][col] = static_cast<float>(cols[col][row]);
  const eng::Color tint = r.material ? r.material->color() : eng::Color{};
  in.tint[0] = tint.r, in.tint[1] = tint.g, in.tint[2] = tint.b, in.tint[3] = tint.a;
  const content::Look look = content::LookForTexture(r.material ? r.material->texture() : eng::Name{});
  Rgb(look.primary, in.primary);
  Rgb(look.secondary, in.secondary);
  in.curve[0] = curve.x, in.curve[1] = curve.y, in.curve[2] = curve.z, in.curve[3] = curve.w;
  return true;
}

void SceneRenderer::CollectGhost(const View& view) {
  // Relies on the first two entries of kRunnerClips being the run and the jump.
  static const eng::Name kRun(meshes::kRunnerClips[0]), kJump(meshes::kRunnerClips[1]);
  const GhostRunner* ghost = GhostRunner::instance();
  if (!ghost || !ghost->racing()) return;
  const eng::SceneObject* model = ghost->model.get();
  const eng::MeshRenderer* look = model ? model->Get<eng::MeshRenderer>() : nullptr;
  if (!look) return;
  // Her own pose: running on her own beat, or the jump while in the air.
  constexpr int kRunCycleFrames = 36;  // a 0.6 s stride at 60 frames a second
  const int clip = table_.RunnerClipIndex(ghost->airborne() ? kJump : kRun);
  // In the air the pose is held at the clip's middle; on the ground frame 45 is 9 frames into its
  // second stride, a phase of 0.25.
  const float phase = ghost->airborne() ? 0.5f : static_cast<float>(ghost->frame() % kRunCycleFrames) / kRunCycleFrames;
  const int mesh = table_.RunnerPose(clip, content::RunnerPoseFrame(phase, !ghost->airborne()));
  if (mesh < 0) return;
  // Keeps the model's offset from its object while moving it to the ghost's position; rotation and
  // scale come from the model itself.
  if (!Place(*look, mesh, ghost->position() + (model->position() - ghost->object().position()), view, ghost_)) return;
  // A pale blue see-through copy of her look: plainly not the runner the player steers.
  Rgb(kGhostTint, ghost_.tint);
  // The opacity travels in the tint, as Draw sets the uniform to 1 for the ghost.
  ghost_.tint[3] = kGhostOpacity;
  ghostMesh_ = mesh;
  // Set last, so each early return above leaves the ghost out of the frame.
  ghostShown_ = true;
}

void SceneRenderer::Batch() {
  // Group by mesh (a counting sort keeps each group's order stable); see-through meshes last.
  std::fill(counts_.begin(), counts_.end(), 0);
  for (const Item& it : items_) ++counts_[static_cast<size_t>(it.mesh)];
  const auto& entries = table_.entries();
  int next = 0;
  // The opaque pass lays out its groups first. With 3 items of mesh 0, 2 of a see-through mesh 1
  // and 4 of mesh 2, the groups start at 0 for mesh 0, 3 for mesh 2 and 7 for mesh 1.
  for (int pass = 0; pass < 2; ++pass)
    for (size_t m = 0; m < counts_.size(); ++m) {
      const bool seeThrough = entries[m].opacity < 1;
      if (counts_[m] == 0 || seeThrough != (pass == 1)) continue;
      groups_.push_back({static_cast<int>(m), next, counts_[m]});
      next += counts_[m];
    }
  sorted_.resize(items_.size());
  // From here counts_ holds positions, not counts: in that example mesh 2 writes to slots 3 to 6.
  // The fill at the top resets it next time.
  for (Group& g : groups_) counts_[static_cast<size_t>(g.mesh)] = g.first;  // write cursors
  for (const Item& it : items_) sorted_[static_cast<size_t>(counts_[static_cast<size_t>(it.mesh)]++)] = it.data;
  if (ghostShown_) {
    // Her mesh may also be in an opaque group, so she gets a group of her own, at the end where
    // blending is allowed.
    groups_.push_back({ghostMesh_, static_cast<int>(sorted_.size()), 1, true});
    sorted_.push_back(ghost_);
  }
}

// Every playing effect's particles, as camera-facing glowing quads of one mesh: one draw call for
// all of them.
void SceneRenderer::CollectParticles(eng::World& world, const eng::Vec3& camPos, const eng::Vec3& right,
                                     const eng::Vec3& up, const eng::Vec3& fwd) {
  static const eng::Name kParticle(meshes::kParticle);
  effects_.clear();
  world.FindComponents<eng::ParticleEffect>(effects_);
  if (effects_.empty()) return;
  const int mesh = table_.Resolve(kParticle);
  if (mesh < 0) return;
  for (const eng::ParticleEffect* fx : effects_) {
    if (!fx->isPlaying() || !fx->IsActiveAndEnabled()) continue;
    const std::string_view look = fx->effect.str();
    const int n = content::ParticleCount(look);
    if (n == 0) continue;
    const eng::Vec3 origin = fx->object().position() - camPos;
    const float t = static_cast<float>(fx->playTime());
    const float duration = static_cast<float>(fx->duration);
    // Packed as 0xRRGGBB with fractions dropped: (1, 0.5, 0) becomes 0xFF7F00.
    const uint32_t tint = (static_cast<uint32_t>(fx->tint.r * 255) << 16) | (static_cast<uint32_t>(fx->tint.g * 255) << 8) |
                          static_cast<uint32_t>(fx->tint.b * 255);
    // A thinned effect draws every stride-th particle, so what is left still spreads all round.
    const int stride = fx->density >= 1 ? 1 : fx->density <= 0 ? n : static_cast<int>(std::lround(1 / fx->density));
    // A density of 0.3 gives 1 / 0.3 = 3.33, rounded to a stride of 3: particles 0, 3, 6 and so
    // on. A density of 0 makes the stride n, which leaves particle 0 alone.
    for (int i = 0; i < n; i += std::max(1, stride)) {
      // A looping effect wraps its time, so 2.5 s into a 1 s effect is 0.5; a one-shot effect
      // passes its time on as it is.
      const content::Particle p = content::ParticleAt(look, i, fx->loop ? std::fmod(t, duration) : t, duration, tint);
      if (p.size <= 0 || p.alpha <= 0) continue;
      Item item;
      item.mesh = mesh;
      Instance& in = item.data;
      const eng::Vec3 at = origin + eng::Vec3{p.offset.x, p.offset.y, p.offset.z};
      // Using the camera's own axes as columns turns the quad to face it.
      const eng::Vec3 cx = right * p.size, cy = up * p.size, cz = fwd * p.size;
      const double cols[4][3] = {{cx.x, cx.y, cx.z}, {cy.x, cy.y, cy.z}, {cz.x, cz.y, cz.z}, {at.x, at.y, at.z}};
      float* rows[3] = {in.row0, in.row1, in.row2};
      for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) rows[row][col] = static_cast<float>(cols[col][row]);
      Rgb(p.rgb, in.tint);
      in.tint[3] = p.alpha;
      // White in both roles lets the tint alone set the colour.
      Rgb(0xFFFFFF, in.primary);
      Rgb(0xFFFFFF, in.secondary);
      in.curve[0] = in.curve[1] = in.curve[2] = in.curve[3] = 0;
      items_.push_back(item);
    }
  }
}

void SceneRenderer::Draw(const Viewport& vp, FrameStats& stats) {
  glViewport(vp.x, vp.y, vp.width, vp.height);
  // glClear ignores the viewport and heeds only the scissor box; without it the clear would wipe
  // the letterbox bars.
  glEnable(GL_SCISSOR_TEST);
  glScissor(vp.x, vp.y, vp.width, vp.height);
  glClearColor(clear_[0], clear_[1], clear_[2], 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  stats.culled = culled_;
  // Checked after the clear, so a frame with nothing to draw still gets its background.
  if (!program_ || groups_.empty()) return;

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Both sides of a triangle are drawn; the shader turns the normal towards the camera to light
  // either one.
  glDisable(GL_CULL_FACE);
  glUseProgram(program_);
  glUniformMatrix4fv(uViewProj_, 1, GL_FALSE, viewProj_.data());
  glUniform3fv(uForward_, 1, forward_);
  glUniform3fv(uFogColor_, 1, fogColor_);
  glUniform2f(uFogRange_, fogStart_, fogEnd_);
  glUniform3fv(uAmbient_, 1, ambient_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  const size_t bytes = sorted_.size() * sizeof(Instance);
  if (sorted_.size() > instanceCapacity_) {
    // Grows to twice the need, so 300 instances make room for 600 and a slowly filling scene does
    // not reallocate every frame.
    instanceCapacity_ = std::max<size_t>(sorted_.size() * 2, 256);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(Instance)), nullptr, GL_DYNAMIC_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), sorted_.data());
  const auto& entries = table_.entries();
  bool blending = false;
  for (const Group& g : groups_) {
    const MeshTable::Entry& e = entries[static_cast<size_t>(g.mesh)];
    // Batch put the opaque groups first, so blending, once on, stays on for the rest. Depth is
    // still tested but no longer written: opaque meshes hide see-through ones, which do not hide
    // each other.
    if ((e.opacity < 1 || g.ghost) && !blending) {
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
      blending = true;
    }
    glUniform1f(uOpacity_, g.ghost ? 1.0f : e.opacity);
    // No base instance in ES 3.0: point the instance attributes at the group's first instance.
    const size_t base = static_cast<size_t>(g.first) * sizeof(Instance);
    // These calls read from the buffer bound to GL_ARRAY_BUFFER, so instanceVbo_ must stay bound
    // throughout the loop.
    for (int i = 0; i < kInstanceVec4s; ++i)
      glVertexAttribPointer(kInstanceAttrib + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                            reinterpret_cast<void*>(base + static_cast<size_t>(i) * 4 * sizeof(float)));
    glDrawArraysInstanced(GL_TRIANGLES, e.firstVertex, e.vertexCount, g.count);
    ++stats.drawCalls;
    stats.instances += g.count;
  }
  if (blending) {
    // glClear obeys the depth mask too: left off, the next frame's depth clear would do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  glBindVertexArray(0);
  // What is drawn next, the UI, must not be tested against the scene's depth.
  glDisable(GL_DEPTH_TEST);
}

}  // namespace platform::render

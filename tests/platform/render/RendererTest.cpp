/*
 * Draws small worlds through the real renderer into an off-screen GL surface, then checks the
 * pixels read back and the counters of the frame. The surface and the renderer are made once and
 * shared by the suite, while each test gets a fresh World with a camera, render settings and a
 * material library. A test places meshes, effects or UI, calls Draw, and only then looks at
 * stats() or scene(), which describe the frame just drawn.
 */
#ifdef VD_HAVE_RENDER
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSettings.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/MeshCatalog.h"
#include "game/content/ParticleLooks.h"
#include "platform/render/EglOffscreen.h"
#include "platform/render/Gl.h"
#include "platform/render/Screenshot.h"

namespace {

using namespace eng;
using namespace platform;

// 270 by 480 is 9:16, the same shape as the 450 by 800 reference, so FitViewport leaves no bars
// and the whole surface is picture.
constexpr int kW = 270, kH = 480;
constexpr uint32_t kSky = 0x87CEEB;

class RendererTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The suite owns the surface through a plain static pointer from here on. A failed Create
    // leaves it null with the reason in error_, and then no renderer is made either, since it has
    // no context to work in.
    surface_ = platform::render::EglOffscreen::Create(kW, kH, error_).release();
    if (!surface_) return;
    renderer_ = new platform::render::Renderer();
    renderer_->Init(platform::render::Renderer::ReadFile(platform::render::Renderer::kFontPath));
  }
  static void TearDownTestSuite() {
    // The renderer goes first, while the context that holds its GL objects still exists. Both
    // pointers are null when there was no surface, which delete accepts.
    delete renderer_;
    delete surface_;
  }
  void SetUp() override {
    if (!surface_) {
      // CI has Mesa's software EGL: a render test that cannot draw there is a failure, never a pass.
      const char* ci = std::getenv("CI");
      if (ci && *ci && std::string(ci) != "false" && std::string(ci) != "0")
        FAIL() << "no off-screen GL ES 3 context in CI: " << error_ << " (scripts/install-deps.sh installs Mesa's EGL)";
      GTEST_SKIP() << "no off-screen GL ES 3 context on this machine: " << error_;
    }
    w.input().SetScreenSize(kW, kH);
    auto& cam = w.Create("Main Camera");
    cam.SetLocalPosition({0, 6, -10});
    cam.SetLocalRotation(Quat::Euler(12, 0, 0));
    camera = &cam.Add<Camera>();
    camera->isMain = true;
    camera->farClip = 200;
    // The clear colour is the one IsSky looks for, so a pixel that nothing covered can be told
    // from a drawn one.
    camera->backgroundColor = Color::Rgb(kSky);
    auto& env = w.Create("Env");
    settings = &env.Add<RenderSettings>();
    settings->ambientLight = Color::Rgb(0x555555);
    materials = &env.Add<MaterialLibrary>();
  }
  // Puts one mesh into the world under an object named after the mesh, which is how a test can
  // find it again with FindByName. Objects placed with the same material name are meant to share
  // that material, so a change made through materials->Get reaches those already placed.
  MeshRenderer& Place(const char* mesh, Vec3 at, const char* material = "Track") {
    auto& o = w.Create(mesh);
    o.SetLocalPosition(at);
    auto& r = o.Add<MeshRenderer>();
    r.mesh = mesh;
    r.material = materials->Get(material);
    return r;
  }
  // Renders the world as it stands and returns a copy of the RGBA bytes. GL hands rows over from
  // the bottom up, so row 0 is the lowest one. The renderer can be swapped to compare two of them
  // on the same world.
  std::vector<uint8_t> Draw(platform::render::Renderer* renderer = renderer_) {
    surface_->Bind();
    renderer->Render(w, platform::render::FitViewport(kW, kH), kW, kH);
    std::vector<uint8_t> px(static_cast<size_t>(kW) * kH * 4);
    glReadPixels(0, 0, kW, kH, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    return px;
  }
  static bool IsSky(const std::vector<uint8_t>& px, int x, int y) {
    // Four bytes a pixel, row by row: x 135, y 160 starts at (160 * 270 + 135) * 4 = 173340. Each
    // channel may be off by up to 3 to absorb rounding.
    const uint8_t* p = &px[(static_cast<size_t>(y) * kW + x) * 4];
    return std::abs(p[0] - 0x87) < 4 && std::abs(p[1] - 0xCE) < 4 && std::abs(p[2] - 0xEB) < 4;
  }
  // Highest row (from the bottom) in the middle column that is not sky.
  static int GroundTop(const std::vector<uint8_t>& px) {
    for (int y = kH - 1; y >= 0; --y)
      if (!IsSky(px, kW / 2, y)) return y;
    // All sky. A test that compares heights must rule this out first, or a blank picture would
    // count as very low ground.
    return -1;
  }

  static platform::render::EglOffscreen* surface_;
  static platform::render::Renderer* renderer_;
  static std::string error_;  // why there is no surface
  World w;
  Camera* camera = nullptr;
  RenderSettings* settings = nullptr;
  MaterialLibrary* materials = nullptr;
};
platform::render::EglOffscreen* RendererTest::surface_ = nullptr;
platform::render::Renderer* RendererTest::renderer_ = nullptr;
std::string RendererTest::error_;

TEST_F(RendererTest, ARunSceneCostsOneDrawCallPerMeshInView) {
  // 42 objects go in under 15 mesh names. One draw per object would break the limit of 20 calls
  // below, so the test passes only if objects with the same mesh share a call.
  for (int i = 0; i < 4; ++i) Place(meshes::kSegment, {0, 0, i * meshes::kSegmentLength});
  for (double x : {-meshes::kLaneSpacing, meshes::kLaneSpacing}) Place(meshes::kTrainRed, {x, 0, 60});
  Place(meshes::kTrainGreen, {0, 0, 110});
  Place(meshes::kTrainSlanted, {meshes::kLaneSpacing, 0, 20});
  Place(meshes::kBarricadeSmall, {0, 0, 25});
  Place(meshes::kBarricadeLarge, {-meshes::kLaneSpacing, 0, 35});
  for (int i = 0; i < 12; ++i) Place(meshes::kCoin, {0, 0.5, 5.0 + i * 2.5});
  Place(meshes::kMagnet, {-meshes::kLaneSpacing, 0.5, 12});
  Place(meshes::kJetpack, {meshes::kLaneSpacing, 5.5, 10});
  Place(meshes::kDoubleCoins, {-meshes::kLaneSpacing, 0.5, 4});
  Place("letter_V", {0, 0.1, 45});
  for (int i = 0; i < 6; ++i) {
    Place(meshes::kBuilding, {-17, 0, 10.0 + i * 24});
    Place(meshes::kBuilding, {17, 0, 22.0 + i * 24});
  }
  for (double x : {-9.4, 9.4}) Place(meshes::kPlatformSide, {x, 0, 0});
  // The runner has a material of its own, so setting its texture leaves the meshes on "Track" as
  // they were.
  auto& runner = Place(meshes::kRunner, {0, 0, 0}, "RunnerMaterial");
  runner.material->SetTexture("runner1");
  auto& anim = runner.object().Add<Animator>();
  anim.AddClip("Run", 0.6f, true);
  anim.Play("Run");
  Place(meshes::kVantrelAura, {0, 0, 0}, "Aura");
  settings->fog = true;
  settings->fogColor = Color::Rgb(kSky);
  // Fog in the sky's colour ends at 180, short of the far plane at 200, so distant meshes have
  // blended into the background before they are cut off.
  settings->fogStartDistance = 80;
  settings->fogEndDistance = 180;

  const std::vector<uint8_t> px = Draw();
  const platform::render::FrameStats& st = renderer_->stats();
  const size_t groups = renderer_->scene().groups().size();
  EXPECT_EQ(st.drawCalls, static_cast<int>(groups));
  EXPECT_LE(st.drawCalls, 20);
  EXPECT_GE(st.instances, 40);
  EXPECT_FALSE(IsSky(px, kW / 2, kH / 3)) << "the track is in view";
  std::string error;
  const std::string path = ::testing::TempDir() + "vantrel-render-scene.png";
  // The call gets a path and a size but no pixels, so it has to follow Draw while that frame is
  // still on the surface.
  ASSERT_TRUE(platform::render::WriteScreenshot(path, kW, kH, error)) << error;
  std::cout << "scene screenshot: " << path << "\n";
}

TEST_F(RendererTest, PlayingEffectsAreGlowingQuadsDrawnTogetherInOneCall) {
  // Adds an effect without starting it; the caller decides whether it plays.
  auto effect = [&](const char* look, Vec3 at) -> ParticleEffect& {
    auto& o = w.Create(look);
    o.SetLocalPosition(at);
    auto& fx = o.Add<ParticleEffect>();
    fx.effect = look;
    return fx;
  };
  effect("coin_sparkle", {0, 5, 6}).Play();
  effect("crash", {1, 5, 6}).Play();
  effect("new_best", {-1, 5, 6});  // not playing
  effect("no_such_look", {0, 5, 6}).Play();
  const std::vector<uint8_t> px = Draw();
  // One group holding exactly the particles of the two known looks that play: the effect never
  // started and the unknown look add nothing.
  ASSERT_EQ(renderer_->scene().groups().size(), 1u);
  EXPECT_EQ(renderer_->scene().instances().size(), static_cast<size_t>(content::ParticleCount("coin_sparkle") +
                                                                          content::ParticleCount("crash")));
  // Looks only at the middle ninth of the picture, 90 by 160 pixels, where the effects sit.
  int lit = 0;
  for (int y = kH / 3; y < 2 * kH / 3; ++y)
    for (int x = kW / 3; x < 2 * kW / 3; ++x) lit += IsSky(px, x, y) ? 0 : 1;
  EXPECT_GT(lit, 50) << "the particles show on the sky";
}

TEST_F(RendererTest, TheCurveOffsetBendsTheTrackAwayWithDistance) {
  for (int i = 0; i < 3; ++i) Place(meshes::kSegment, {0, 0, i * meshes::kSegmentLength});
  const int flat = GroundTop(Draw());
  // Changed after the flat frame was drawn, so both heights come from the same objects and only
  // the bend differs.
  materials->Get("Track")->SetVector("_QOffset", {0, -12, 0, 0});
  const int curved = GroundTop(Draw());
  ASSERT_GT(flat, 0);
  EXPECT_LT(curved, flat - 10) << "the far track drops below the horizon";
  EXPECT_EQ(renderer_->scene().culled(), 0) << "bent segments are culled where they are drawn";
}

TEST_F(RendererTest, FarPlaneAndCullingMaskLeaveMeshesOut) {
  Place(meshes::kTrainRed, {0, 0, 40});
  // The camera stands at z -10, so this one is 410 away against a far plane of 200; the later 1000
  // takes it in.
  Place(meshes::kTrainRed, {0, 0, 400});  // beyond the far plane
  auto& hidden = Place(meshes::kTrainGreen, {0, 0, 40});
  hidden.object().SetLayer(5);
  // Clears bit 5, the layer of the hidden train, and leaves the other layers visible.
  camera->cullingMask = kAllLayers & ~(1u << 5);
  Draw();
  EXPECT_EQ(renderer_->scene().instances().size(), 1u);
  // The distant train and the masked one both count as culled.
  EXPECT_EQ(renderer_->scene().culled(), 2);
  camera->cullingMask = kAllLayers;
  camera->farClip = 1000;
  Draw();
  EXPECT_EQ(renderer_->scene().instances().size(), 3u);
}

TEST_F(RendererTest, CameraRelativePlacementStaysExactFarFromTheOrigin) {
  // A run of hours: the same view a million units down the track draws the same picture.
  Place(meshes::kTrainRed, {0, 0, 40});
  const std::vector<uint8_t> near = Draw();
  // Near a million a 32-bit float moves in steps of 0.0625, which would visibly shift the train.
  // The gap between camera and train is 50 in both frames, so the camera's position has to be
  // subtracted before anything is narrowed to float.
  const double far = 1.0e6;
  w.FindByName(meshes::kTrainRed)->SetLocalPosition({0, 0, far + 40});
  camera->object().SetLocalPosition({0, 6, far - 10});
  const std::vector<uint8_t> away = Draw();
  int differing = 0;
  // Counts channel bytes rather than pixels: fewer than 50 of the 518400 may differ by more than
  // 8.
  for (size_t i = 0; i < near.size(); ++i) differing += std::abs(near[i] - away[i]) > 8;
  EXPECT_LT(differing, 50);
}

// The web starts its renderer with only what a first frame of UI needs: every frame it draws, before,
// while and after the rest is made, is the frame a renderer started at once draws.
TEST_F(RendererTest, ALazilyStartedRendererDrawsWhatAWholeOneDraws) {
  auto& canvas = w.Create("Canvas");
  canvas.Add<Canvas>();
  auto& label = w.Create("Label", canvas.id());
  label.Add<RectTransform>().SetRect(0, 200, 600, 120);
  label.Add<Text>("VANTREL 42 %", 64);
  auto& icon = w.Create("Icon", canvas.id());
  icon.Add<RectTransform>().SetRect(0, -200, 200, 200);
  icon.Add<Image>(Name("letter_K_green"));
  camera->object().SetActive(false);  // a first screen: UI only

  platform::render::Renderer lazy;
  ASSERT_TRUE(lazy.InitLazily(platform::render::Renderer::ReadFile(platform::render::Renderer::kFontPath)));
  EXPECT_TRUE(Draw(&lazy) == Draw()) << "the first frame";
  // Only a few pieces are made here, and the loop further down must still find more than 10, so
  // the scene in between meets a renderer that is partly prepared.
  for (int i = 0; i < 5; ++i) lazy.PrepareMore();

  camera->object().SetActive(true);  // the 3D scene comes before the rest is made
  Place(meshes::kSegment, {0, 0, 0});
  Place(meshes::kCoin, {0, 0.5, 5});
  EXPECT_TRUE(Draw(&lazy) == Draw()) << "a scene before everything is made";
  int pieces = 0;
  while (lazy.PrepareMore()) ++pieces;
  EXPECT_GT(pieces, 10);
  EXPECT_TRUE(Draw(&lazy) == Draw()) << "once everything is made";
}

}  // namespace
#endif

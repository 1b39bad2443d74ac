// Shared materials, renderers, the scene's render settings and particle effects.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSettings.h"

using namespace eng;

TEST(RenderModelTest, ASharedMaterialChangeIsSeenByEveryRendererUsingIt) {
  World w;
  EXPECT_EQ(MaterialLibrary::Find(w), nullptr);
  auto& lib = w.Create("materials").Add<MaterialLibrary>();
  EXPECT_EQ(MaterialLibrary::Find(w), &lib);
  // Get makes the material on first use, while Find only looks and returns null for an unknown
  // name.
  auto track = lib.Get("Track");
  EXPECT_EQ(lib.Get("Track"), track) << "one material per name";
  EXPECT_EQ(lib.Find("Nope"), nullptr);
  auto& a = w.Create("rail").Add<MeshRenderer>();
  auto& b = w.Create("train").Add<MeshRenderer>();
  // One renderer takes the material through Get and the other through Find; both must end up
  // holding the same object for the checks below to pass.
  a.material = lib.Get("Track");
  b.material = lib.Find("Track");
  a.mesh = "rail";

  // Noted before the change. The version has to grow with it, so that a holder can notice new
  // values without comparing them.
  uint32_t version = track->version();
  track->SetVector("_QOffset", {0, -2.5f, 0, 0});
  EXPECT_EQ(a.material->GetVector("_QOffset"), (Vec4{0, -2.5f, 0, 0}));
  EXPECT_EQ(b.material->GetVector("_QOffset"), (Vec4{0, -2.5f, 0, 0}));
  EXPECT_GT(track->version(), version);
  track->SetVector("_QOffset", {1, 0, 0, 0});
  EXPECT_EQ(b.material->GetVector("_QOffset").x, 1) << "updated in place";
  EXPECT_EQ(b.material->GetVector("_Dist"), Vec4{}) << "an unknown parameter reads as zero";
  // An unset parameter reads as zero, so HasVector is the way to tell it from one that was set to
  // zero.
  EXPECT_FALSE(b.material->HasVector("_Dist"));
  track->SetTexture("atlas");
  track->SetColor(Color::Rgb(0xff0000));
  EXPECT_EQ(b.material->texture(), Name("atlas"));
  // Still one: neither the repeated Get nor the failed Find added an entry.
  EXPECT_EQ(lib.materials().size(), 1u);
}

TEST(RenderModelTest, RendererVisibilityFollowsItsObjectAndEnabledFlag) {
  World w;
  auto& o = w.Create("coin");
  o.SetLayer(8);
  auto& r = o.Add<MeshRenderer>();
  EXPECT_TRUE(r.visible());
  // Set on the object, not on the renderer, which passes the object's layer on.
  EXPECT_EQ(r.layer(), 8);
  r.SetEnabled(false);
  EXPECT_FALSE(r.visible());
  r.SetEnabled(true);
  o.SetActive(false);
  EXPECT_FALSE(r.visible());
}

TEST(RenderModelTest, RenderSettingsAreFoundPerWorldAndGiveLinearFog) {
  World w;
  EXPECT_EQ(RenderSettings::Find(w), nullptr);
  auto& s = w.Create("settings").Add<RenderSettings>();
  EXPECT_EQ(RenderSettings::Find(w), &s);
  // The factor is the share of the object's own colour that is left: 1 is clear and 0 is fully
  // fogged. With fog off, distance plays no part.
  EXPECT_FLOAT_EQ(s.FogFactor(500), 1) << "fog off";
  s.fog = true;
  s.fogStartDistance = 100;
  s.fogEndDistance = 300;
  EXPECT_FLOAT_EQ(s.FogFactor(50), 1);
  // Halfway between start and end: (300 - 200) / (300 - 100) = 0.5. Nearer than the start or
  // beyond the end it is clamped to 1 or 0.
  EXPECT_FLOAT_EQ(s.FogFactor(200), 0.5f);
  EXPECT_FLOAT_EQ(s.FogFactor(400), 0);
  // Has to exist before the second settings component is added, since the warning comes while that
  // is being set up. The first one stays in charge.
  LogCapture log;
  w.Create("another").Add<RenderSettings>();
  EXPECT_TRUE(log.Contains("second RenderSettings"));
  EXPECT_EQ(RenderSettings::Find(w), &s);
}

TEST(RenderModelTest, ParticleEffectPlaysForItsDurationUnlessItLoops) {
  World w;
  auto& burst = w.Create("burst").Add<ParticleEffect>();
  burst.duration = 0.5;
  auto& trail = w.Create("trail").Add<ParticleEffect>();
  trail.loop = true;
  EXPECT_FALSE(burst.isPlaying());
  burst.Play();
  trail.Play();
  // Twenty steps of 0.02 stay short of the duration of 0.5. The ten further ones bring the total
  // to 0.6, past the end for the burst, while the looping trail carries on.
  for (int i = 0; i < 20; ++i) w.Step(0.02);  // 0.4 s
  EXPECT_TRUE(burst.isPlaying());
  EXPECT_NEAR(burst.playTime(), 0.4, 1e-9);
  for (int i = 0; i < 10; ++i) w.Step(0.02);
  EXPECT_FALSE(burst.isPlaying()) << "stopped by itself";
  EXPECT_TRUE(trail.isPlaying());
  trail.object().SetActive(false);
  EXPECT_FALSE(trail.isPlaying()) << "switching it off stops it";
  auto& onEnable = w.Create("dust").Add<ParticleEffect>();
  EXPECT_FALSE(onEnable.isPlaying());
  // The component was already enabled when it was added, before this flag was set, so nothing
  // plays yet. Switching the object off and on brings the enabling that the flag waits for.
  onEnable.playOnEnable = true;
  onEnable.object().SetActive(false);
  onEnable.object().SetActive(true);
  EXPECT_TRUE(onEnable.isPlaying());
}

// The props that move are seen moving: the menu's traffic crosses the strip of street in view, and
// in a run the signal lamps swing and the cranes' jibs turn where the chase camera sees them
// clearly (nearer than the fog, on the screen).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "fairness/lib/PilotSession.h"
#include "game/menus/HudController.h"
#include "game/track/TranslationScript.h"
#include "support/GameWorld.h"

namespace {

constexpr int kWidth = 390, kHeight = 844;  // a portrait phone, pixels

// Where `p` lands on the main camera's picture; false when off the screen, behind the camera or
// further than `depth`.
bool Seen(eng::World& w, const eng::Vec3& p, double depth, eng::Vec3& pixel) {
  const eng::Camera* cam = eng::Camera::Main(w);
  if (!cam) return false;
  pixel = cam->WorldToScreenPoint(p, kWidth, kHeight);
  return pixel.z > cam->nearClip && pixel.z < depth && pixel.x >= 0 && pixel.x <= kWidth && pixel.y >= 0 &&
         pixel.y <= kHeight;
}

void Active(eng::World& w, const char* name, std::vector<eng::SceneObject*>& out) {
  out.clear();
  w.ForEachObject([&](const eng::SceneObject& o) {
    if (o.name() == name && o.activeInHierarchy()) out.push_back(w.Get(o.id()));
  });
}

// Not hidden by the rows of blocks beside the track: a point beyond a row (seen from the camera)
// is in view only over its roofs.
bool OverTheBlocks(eng::World& w, const eng::Vec3& p) {
  constexpr double kRowInside = 15, kRoof = 24;  // the rows' near faces, |x|; their height
  const eng::Camera* cam = eng::Camera::Main(w);
  if (!cam || std::fabs(p.x) <= kRowInside) return true;
  const eng::Vec3 c = cam->object().position();
  const double t = ((p.x > 0 ? kRowInside : -kRowInside) - c.x) / (p.x - c.x);
  return c.y + t * (p.y - c.y) > kRoof;
}

double Pixels(const eng::Vec3& a, const eng::Vec3& b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

TEST(SceneryOnScreenTest, TheMenusTrafficCrossesTheStreetInViewAndComesBack) {
  testsupport::GameWorld g;
  g.Seconds(0.5);
  std::vector<eng::SceneObject*> cars;
  int crossings = 0;
  bool wasSeen = false;
  double from = 0, to = 0, widest = 0;
  for (int step = 0; step < 4 * 90; ++step) {
    Active(g.world(), "Traffic", cars);
    ASSERT_EQ(cars.size(), 1u);
    eng::Vec3 px;
    const bool seen = Seen(g.world(), cars[0]->position(), 1e9, px);
    if (seen && !wasSeen) from = to = px.x, ++crossings;
    if (seen) to = px.x, widest = std::max(widest, std::fabs(to - from));
    wasSeen = seen;
    g.Seconds(0.25);
  }
  EXPECT_GE(crossings, 3) << "it comes by again and again in a minute and a half";
  EXPECT_GT(widest, kWidth / 3.0) << "pixels it drifts across the screen in one crossing";
}

TEST(SceneryOnScreenTest, InARunTheSignalLampsSwingAndTheCranesTurnInClearView) {
  const double clear = HudController::kFogStart;  // nearer than the fog
  double lampSwing = 0, jibTurn = 0;  // the most pixels seen away from where each would rest
  int lampFrames = 0, jibFrames = 0;
  std::vector<eng::SceneObject*> props;
  fairness::RunPilotSession(6, 90, -1, [&](eng::World& w) {
    Active(w, "Signal Lamp", props);
    for (eng::SceneObject* lamp : props) {
      const TranslationScript* swing = lamp->Get<TranslationScript>();
      ASSERT_NE(swing, nullptr);
      eng::Vec3 rest = lamp->localPosition();
      rest.x = swing->initialPoint.x;
      rest.y = swing->initialPoint.y;
      eng::SceneObject* segment = w.Get(lamp->parent());
      const eng::Vec3 restWorld = segment->position() + rest;  // segments are laid unturned
      eng::Vec3 at, atRest;
      if (Seen(w, lamp->position(), clear, at) && OverTheBlocks(w, lamp->position()) && Seen(w, restWorld, clear, atRest)) {
        ++lampFrames;
        lampSwing = std::max(lampSwing, Pixels(at, atRest));
      }
    }
    Active(w, "Crane", props);
    for (eng::SceneObject* pivot : props) {
      const eng::Vec3 tipLocal{-17.2, 0, 0};  // the jib's far end
      const eng::Vec3 tip = pivot->position() + pivot->rotation().Rotate(tipLocal);
      const eng::Vec3 tipAtRest = pivot->position() + eng::Quat::AngleAxis(-90, {1, 0, 0}).Rotate(tipLocal);
      eng::Vec3 at, atRest;
      if (Seen(w, tip, clear, at) && OverTheBlocks(w, tip)) {
        ++jibFrames;
        if (Seen(w, tipAtRest, 1e9, atRest)) jibTurn = std::max(jibTurn, Pixels(at, atRest));
      }
    }
  });
  // Frames of 1/60 s in clear view over the run, and pixels of motion seen there.
  EXPECT_GT(lampFrames, 300);
  EXPECT_GT(lampSwing, 30);
  EXPECT_GT(jibFrames, 120);
  EXPECT_GT(jibTurn, 40);
}

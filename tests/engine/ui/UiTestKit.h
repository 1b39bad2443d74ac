#pragma once
// A world with one canvas and helpers to put boxes and buttons on it.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Ui.h"

namespace uitest {

// Counts the calls of its operations "Hit" and "Other"; "Run" calls `action`.
struct Probe : eng::Component {
  int hits = 0, others = 0;
  std::function<void()> action;
  Probe() {
    RegisterOp("Hit", [this] { ++hits; });
    RegisterOp("Other", [this] { ++others; });
    RegisterOp("Run", [this] {
      if (action) action();
    });
  }
};

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    eng::SceneObject& c = world.Create("Canvas");
    canvas = &c.Add<eng::Canvas>();
    probe = &world.Create("probe").Add<Probe>();
  }

  // A box of w x h reference px whose centre is (x, y) from the parent's centre.
  eng::SceneObject& Box(const std::string& name, float x, float y, float w, float h, eng::ObjectId parent = {}) {
    eng::SceneObject& o = world.Create(name, parent.IsNull() ? canvas->objectId() : parent);
    o.Add<eng::RectTransform>().SetRect(x, y, w, h);
    return o;
  }
  // A button on such a box whose click calls probe's "Hit".
  eng::Button& MakeButton(const std::string& name, float x, float y, float w, float h, eng::ObjectId parent = {}) {
    eng::Button& b = Box(name, x, y, w, h, parent).Add<eng::Button>();
    b.AddOnClick(*probe, "Hit");
    return b;
  }
  void SetScreen(int w, int h) { world.input().SetScreenSize(w, h); }
  // A press, and its release the frame after.
  void Tap(eng::Vec2 at) {
    world.input().FeedPointerDown(at);
    world.Step(1.0 / 60);
    world.input().FeedPointerUp(at);
    world.Step(1.0 / 60);
  }
  // Only the pointer phase of a frame, to read what the UI answered.
  bool PressReachesUi(eng::Vec2 at) {
    world.input().FeedPointerDown(at);
    world.input().BeginFrame();
    bool took = world.ui().HandlePointer();
    world.input().FeedPointerUp(at);
    world.input().BeginFrame();
    world.ui().HandlePointer();
    return took;
  }

  eng::World world;
  eng::Canvas* canvas = nullptr;
  Probe* probe = nullptr;
};

inline void ExpectRect(const eng::ScreenRect& r, float x, float y, float w, float h, const std::string& what = "") {
  constexpr float kTol = 0.01f;
  EXPECT_NEAR(r.x, x, kTol) << what;
  EXPECT_NEAR(r.y, y, kTol) << what;
  EXPECT_NEAR(r.w, w, kTol) << what;
  EXPECT_NEAR(r.h, h, kTol) << what;
}

}  // namespace uitest

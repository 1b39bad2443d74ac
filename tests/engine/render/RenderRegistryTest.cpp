// The renderer draws what the registry holds: every mesh renderer shown now, and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistry.h"

using namespace eng;

namespace {
// Checks that the world's render registry follows visibility through parent switches, component
// switches, destruction and a scene reload. Drawn walks the registry and gathers addresses, and
// Sorted puts the expected ones in the same order, so the comparisons test membership and ignore
// the order in which the registry holds its entries. An entry held twice would still fail, since
// nothing removes duplicates.
std::vector<const MeshRenderer*> Drawn(const World& w) {
  std::vector<const MeshRenderer*> out;
  w.renderables().ForEach([&](const MeshRenderer& r) { out.push_back(&r); });
  std::sort(out.begin(), out.end());
  return out;
}
std::vector<const MeshRenderer*> Sorted(std::vector<const MeshRenderer*> v) {
  std::sort(v.begin(), v.end());
  return v;
}
}  // namespace

TEST(RenderRegistryTest, HoldsExactlyTheRenderersShownNow) {
  World w;
  auto& a = w.Create("a").Add<MeshRenderer>();
  auto& parent = w.Create("parent");
  auto& b = w.Create("b", parent.id()).Add<MeshRenderer>();
  auto& c = w.Create("c").Add<MeshRenderer>();
  EXPECT_EQ(Drawn(w), Sorted({&a, &b, &c}));

  parent.SetActive(false);  // hidden with its parent
  c.SetEnabled(false);
  EXPECT_EQ(Drawn(w), Sorted({&a}));
  parent.SetActive(true);
  c.SetEnabled(true);
  EXPECT_EQ(Drawn(w), Sorted({&a, &b, &c}));

  w.Destroy(a.objectId());
  w.Step(0.016);
  EXPECT_EQ(Drawn(w), Sorted({&b, &c}));
  EXPECT_EQ(w.renderables().size(), 2u);

  // A renderer made switched off joins only when it is shown.
  auto& later = w.Create("later");
  later.SetActive(false);
  auto& d = later.Add<MeshRenderer>();
  EXPECT_EQ(Drawn(w), Sorted({&b, &c}));
  later.SetActive(true);
  EXPECT_EQ(Drawn(w), Sorted({&b, &c, &d}));
}

TEST(RenderRegistryTest, AReloadedSceneLeavesOnlyItsOwnRenderers) {
  World w;
  w.scenes().Register("Track", [](World& world) {
    for (int i = 0; i < 3; ++i) world.Create("piece").Add<MeshRenderer>();
  });
  w.LoadSceneNow("Track");
  EXPECT_EQ(Drawn(w).size(), 3u);
  // The reload waits for the end of the frame, so the Step below is what swaps three old pieces
  // for three new ones. A count of 6 would mean that the old ones stayed.
  w.ReloadScene();
  w.Step(0.016);
  EXPECT_EQ(Drawn(w).size(), 3u);
  EXPECT_EQ(w.renderables().size(), 3u);
}

// The test ad network's own behaviour: load timing by fill mode, overlays and their close control.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "platform/services/TestAdNetwork.h"

namespace {

TEST(TestAdNetworkTest, LoadsAnswerAfterTheirDelayByFillMode) {
  struct Case {
    platform::TestAdNetwork::Fill fill;
    double answerAfter;
    eng::AdEventType event;
  };
  const Case cases[] = {{platform::TestAdNetwork::Fill::Fill, 1, eng::AdEventType::Loaded},
                        {platform::TestAdNetwork::Fill::NoFill, 1, eng::AdEventType::FailedToLoad},
                        {platform::TestAdNetwork::Fill::Slow, 8, eng::AdEventType::Loaded}};
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::TestAdNetwork::FillName(c.fill));
    platform::TestAdNetwork net(c.fill, 1.0, 5.0);
    eng::World world;
    eng::AdHandle ad = net.CreateInterstitial("unit");
    std::vector<eng::AdEventType> events;
    net.Subscribe(ad, [&](const eng::AdEvent& e) { events.push_back(e.type); });
    net.Load(ad);
    net.Advance(c.answerAfter - 0.01);
    EXPECT_TRUE(events.empty());
    net.Advance(0.02);
    EXPECT_EQ(events, std::vector<eng::AdEventType>{c.event});
  }
}

TEST(TestAdNetworkTest, AShownInterstitialIsAnOverlayAScriptCanClose) {
  platform::TestAdNetwork net(platform::TestAdNetwork::Fill::Fill, 0.1, 5.0);
  eng::World world;
  eng::AdHandle ad = net.CreateInterstitial("unit");
  std::vector<eng::AdEventType> events;
  net.Subscribe(ad, [&](const eng::AdEvent& e) { events.push_back(e.type); });
  net.Load(ad);
  // Twelve steps are 0.2 s, past the 0.1 s load delay. Stepping the world is enough to bring the
  // answer here; nothing calls Advance.
  for (int i = 0; i < 12; ++i) world.Step(1.0 / 60);
  net.Show(ad);
  world.Step(1.0 / 60);
  EXPECT_NE(world.FindByName("AdInterstitial"), nullptr);
  std::vector<eng::ButtonInfo> buttons;
  world.ui().CollectVisibleButtons(buttons);
  // Points into the buttons vector, so that vector must not change before the press below.
  const eng::ButtonInfo* close = nullptr;
  for (const auto& b : buttons)
    if (b.name == "AdCloseButton") close = &b;
  ASSERT_NE(close, nullptr);
  EXPECT_TRUE(world.ui().Press(close->button));
  // The overlay is checked only after another step, which lets the press take effect.
  world.Step(1.0 / 60);
  EXPECT_EQ(world.FindByName("AdInterstitial"), nullptr);
  EXPECT_EQ(events, (std::vector<eng::AdEventType>{eng::AdEventType::Loaded, eng::AdEventType::Opening,
                                                   eng::AdEventType::Closed}));
  EXPECT_FALSE(net.IsLoaded(ad)) << "a shown ad must be loaded again";
}

TEST(TestAdNetworkTest, AFullScreenAdIsDrawnAboveBannersShownAfterIt) {
  platform::TestAdNetwork net(platform::TestAdNetwork::Fill::Fill, 0.1, 5.0);
  eng::World world;
  world.input().SetScreenSize(390, 844);
  eng::AdHandle full = net.CreateInterstitial("unit");
  net.Load(full);
  for (int i = 0; i < 12; ++i) world.Step(1.0 / 60);
  net.Show(full);  // the interstitial first, before any banner exists
  world.Step(1.0 / 60);
  eng::AdHandle banner = net.CreateBanner("unit", {300, 250}, eng::AdPosition::Top);
  net.Load(banner);
  for (int i = 0; i < 12; ++i) world.Step(1.0 / 60);
  net.Show(banner);
  world.Step(1.0 / 60);
  // The value -1 means not met. The two ASSERT_GE checks need it, or a missing object could still
  // satisfy the order comparison.
  int order = 0, bannerAt = -1, overlayAt = -1;
  world.ui().ForEachDrawn([&](eng::SceneObject& o, const eng::UiPlacement&) {
    // Passing 0 to rfind makes this a prefix test, so a banner name may carry a suffix. If several
    // objects match, the last one drawn counts, which is the strictest case for the overlay.
    if (o.name().rfind("AdBanner", 0) == 0) bannerAt = order;
    if (o.name() == "AdInterstitial") overlayAt = order;
    ++order;
  });
  ASSERT_GE(bannerAt, 0);
  ASSERT_GE(overlayAt, 0);
  EXPECT_GT(overlayAt, bannerAt) << "drawn later, so on top";
}

// Destroys the banner while its load is still pending, then moves 1 s on, well past the 0.1 s at
// which the answer was due. The handle must no longer find an ad either.
TEST(TestAdNetworkTest, ADestroyedAdNeverCallsItsListenersAgain) {
  platform::TestAdNetwork net(platform::TestAdNetwork::Fill::Fill, 0.1, 5.0);
  eng::World world;
  eng::AdHandle ad = net.CreateBanner("unit", {320, 50}, eng::AdPosition::Bottom);
  int calls = 0;
  net.Subscribe(ad, [&](const eng::AdEvent&) { ++calls; });
  net.Load(ad);
  net.Destroy(ad);
  net.Advance(1);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(net.Find(ad), nullptr);
}

}  // namespace

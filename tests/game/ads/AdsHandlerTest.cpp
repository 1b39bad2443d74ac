// The four banner slots on the test ad network, and the remote "ShowBanner" gate of the shared two.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/ads/AdsHandler.h"
#include "game/ads/RemoteValues.h"
#include "platform/services/TestAdNetwork.h"
#include "support/FixedRemoteConfig.h"

namespace {

// Runs one real AdsHandler in a world whose ad service is a test network and whose remote config
// is a map the tests can edit. A test calls the handler's show and hide methods, then looks the
// returned handles up in the network, so it checks what was really requested. The world is
// declared after the network, the config and the services, so it is destroyed before them and the
// handler can still reach them while it goes.
class AdsHandlerTest : public ::testing::Test {
 protected:
  AdsHandlerTest() : net(platform::TestAdNetwork::Fill::Fill, 0.1, 5.0) {
    services.ads = &net;
    services.remoteConfig = &remote;
    remote.values["ShowBanner"] = "1";
    eng::WorldConfig config{.services = &services};
    world = std::make_unique<eng::World>(config);
    ads = &world->Create("AdsHandler").Add<AdsHandler>();
    ads->bannerId1 = "unit1";
    ads->bannerId2 = "unit2";
    ads->bannerId3 = "unit3";
    // The unit ids are set before this step because a component begins on its first step.
    world->Step(1.0 / 60);
  }

  // Null once the network no longer holds the ad, which is how the tests tell a freed banner from
  // a hidden one.
  const platform::TestAdNetwork::Ad* Ad(eng::AdHandle h) const { return net.Find(h); }

  platform::TestAdNetwork net;
  testsupport::FixedRemoteConfig remote;
  eng::Services services;
  std::unique_ptr<eng::World> world;
  AdsHandler* ads = nullptr;
};

TEST_F(AdsHandlerTest, EachSlotShowsAFreshBannerOfItsUnitSizeAndPosition) {
  // Member pointers let one loop drive all four slots: `show` makes the banner, `handle` reads
  // back which one the slot holds.
  struct Slot {
    void (AdsHandler::*show)();
    eng::AdHandle (AdsHandler::*handle)() const;
    const char* unit;
    int w, h;
    eng::AdPosition at;
  };
  // The method names do not give the position: BottomCenter is expected at BottomLeft, and
  // BottomLeft at Top.
  const Slot slots[] = {
      {&AdsHandler::ShowBannerTopLeft, &AdsHandler::adBannerTopLeft, "unit1", 280, 50, eng::AdPosition::TopLeft},
      {&AdsHandler::ShowBannerTopRight, &AdsHandler::adBannerTopRight, "unit3", 290, 60, eng::AdPosition::TopRight},
      {&AdsHandler::ShowBannerBottomCenter, &AdsHandler::adBannerBottomCenter, "unit3", 290, 60, eng::AdPosition::BottomLeft},
      {&AdsHandler::ShowBannerBottomLeft, &AdsHandler::adBannerBigBottomLeft, "unit2", 300, 250, eng::AdPosition::Top},
  };
  for (const Slot& s : slots) {
    SCOPED_TRACE(s.unit);
    (ads->*s.show)();
    const eng::AdHandle first = (ads->*s.handle)();
    const platform::TestAdNetwork::Ad* ad = Ad(first);
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->unit, s.unit);
    EXPECT_EQ(ad->size.width, s.w);
    EXPECT_EQ(ad->size.height, s.h);
    EXPECT_EQ(ad->position, s.at);
    EXPECT_TRUE(ad->visible);
    // No step has run since the show, so the load cannot have finished, yet the banner already
    // counts as visible.
    EXPECT_EQ(ad->state, platform::TestAdNetwork::State::Loading);
    (ads->*s.show)();
    EXPECT_NE((ads->*s.handle)(), first) << "a second show replaces the banner";
    EXPECT_EQ(Ad(first), nullptr);
  }
}

TEST_F(AdsHandlerTest, TheSharedSlotsReplaceEachOther) {
  ads->ShowBannerTopRight();
  // Kept before the second show, because afterwards the slot's own getter returns 0.
  const eng::AdHandle topRight = ads->adBannerTopRight();
  ads->ShowBannerBottomCenter();
  EXPECT_EQ(Ad(topRight), nullptr);
  EXPECT_EQ(ads->adBannerTopRight(), 0u);
  EXPECT_EQ(Ad(ads->adBannerBottomCenter())->position, eng::AdPosition::BottomLeft);
}

TEST_F(AdsHandlerTest, ShowBannerOtherThanOneLeavesTheSharedSlotsAlone) {
  for (const char* value : {"0", ""}) {
    SCOPED_TRACE(value);
    // Opened again each round, so that a top right banner exists for the closed gate to leave
    // alone.
    remote.values["ShowBanner"] = "1";
    ads->ShowBannerTopRight();
    const eng::AdHandle before = ads->adBannerTopRight();
    remote.values["ShowBanner"] = value;
    ads->ShowBannerBottomCenter();
    ads->ShowBannerTopRight();
    // An open gate would have cleared this handle in the first call and replaced it in the second,
    // so the same handle shows that neither did anything.
    EXPECT_EQ(ads->adBannerTopRight(), before);
    EXPECT_EQ(ads->adBannerBottomCenter(), 0u);
    ads->ShowBannerTopLeft();
    ads->ShowBannerBottomLeft();
    EXPECT_NE(ads->adBannerTopLeft(), 0u) << "the other two slots show as usual";
    EXPECT_NE(ads->adBannerBigBottomLeft(), 0u);
  }
}

TEST_F(AdsHandlerTest, HidingHidesWhatExistsAndTheHandlerFreesItsBannersWhenItGoes) {
  ads->HideBannerAds();  // nothing shown yet: nothing to do
  EXPECT_TRUE(net.ads().empty());
  ads->ShowBannerTopLeft();
  ads->ShowBannerBottomLeft();
  ads->HideBannerAds();
  for (const auto& ad : net.ads()) EXPECT_FALSE(ad.visible);
  world->Destroy(ads->objectId());
  // Destroying takes effect as a frame ends, so the banners are gone only after a step.
  world->Step(1.0 / 60);
  EXPECT_TRUE(net.ads().empty());
}

// A 300 x 250 banner over a 640 px tall phone would leave no room for a screen's title, score and
// controls: such a phone gets no big banner, and a turned phone or resized window follows.
TEST_F(AdsHandlerTest, TheBigBannerShowsOnlyWhereTheScreenIsTallEnoughAndFollowsTheScreen) {
  // Reads the slot's handle anew each time, so it holds whether the handler hides the banner or
  // has none at all.
  const auto bigVisible = [&] {
    const platform::TestAdNetwork::Ad* ad = Ad(ads->adBannerBigBottomLeft());
    return ad != nullptr && ad->visible;
  };
  world->input().SetScreenSize(360, 640);
  ads->ShowBannerBottomLeft();
  EXPECT_FALSE(bigVisible()) << "too short";
  world->input().SetScreenSize(390, 844);
  world->Step(1.0 / 60);
  EXPECT_TRUE(bigVisible()) << "tall enough once the phone is";
  world->input().SetScreenSize(844, 390);  // turned
  world->Step(1.0 / 60);
  EXPECT_FALSE(bigVisible());
  world->input().SetScreenSize(390, 844);
  world->Step(1.0 / 60);
  EXPECT_TRUE(bigVisible());
  ads->HideBannerBottomLeft();
  // Taller than the 844 px that showed the banner above, so only the earlier hide can be keeping
  // it away.
  world->input().SetScreenSize(412, 915);
  world->Step(1.0 / 60);
  EXPECT_FALSE(bigVisible()) << "a hidden banner stays hidden whatever the screen does";
}

}  // namespace

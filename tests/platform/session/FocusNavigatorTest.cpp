// The focus ring's moves over a small screen: a row of two controls over a wide one, and a popup.
#include "platform/session/FocusNavigator.h"

#include <gtest/gtest.h>

#include "../../engine/ui/UiTestKit.h"

namespace {

using Move = platform::FocusNavigator::Move;

class FocusNavigatorTest : public uitest::UiFixture {
 protected:
  FocusNavigatorTest() {
    SetScreen(720, 1280);
    left = MakeButton("Left", -150, 200, 200, 100).id();
    right = MakeButton("Right", 150, 200, 200, 100).id();
    wide = MakeButton("Wide", 0, -100, 500, 120).id();
    world.Step(1.0 / 60);
  }
  eng::ComponentId At() const { return nav.focused(); }

  platform::FocusNavigator nav;
  eng::ComponentId left, right, wide;
};

TEST_F(FocusNavigatorTest, TheFirstKeyShowsTheRingOnTheBiggestControlThenItMoves) {
  EXPECT_FALSE(nav.shown());
  eng::ScreenRect ring;
  EXPECT_FALSE(nav.Ring(world, ring));
  ASSERT_TRUE(nav.Go(world, Move::Down));
  EXPECT_EQ(At(), wide) << "shown where it starts, not moved";
  ASSERT_TRUE(nav.Ring(world, ring));
  EXPECT_FLOAT_EQ(ring.w, 500);
  nav.Go(world, Move::Up);
  EXPECT_EQ(At(), left) << "straight up, the nearer across wins; ties go to the first in reading order";
  nav.Go(world, Move::Right);
  EXPECT_EQ(At(), right);
  nav.Go(world, Move::Right);
  EXPECT_EQ(At(), right) << "nothing further that way: it stays";
  nav.Go(world, Move::Down);
  EXPECT_EQ(At(), wide);
}

TEST_F(FocusNavigatorTest, TabGoesInReadingOrderAndRoundAndBack) {
  nav.Go(world, Move::Next);  // shows it on Wide
  const eng::ComponentId order[] = {left, right, wide, left};
  for (eng::ComponentId expected : order) {
    nav.Go(world, Move::Next);
    EXPECT_EQ(At(), expected);
  }
  nav.Go(world, Move::Previous);
  EXPECT_EQ(At(), wide);
}

TEST_F(FocusNavigatorTest, APopupTakesTheRingAndCoveredControlsCannotHaveIt) {
  nav.Go(world, Move::Next);
  // A shade over the whole screen with one button: the controls under it are out of reach.
  eng::SceneObject& shade = Box("Shade", 0, 0, 720, 1280);
  shade.Add<eng::Image>();
  const eng::ComponentId ok = MakeButton("Ok", 0, 0, 200, 100, shade.id()).id();
  world.Step(1.0 / 60);
  nav.Follow(world, /*aside=*/false);
  EXPECT_EQ(At(), ok);
  for (Move m : {Move::Next, Move::Up, Move::Left}) {
    nav.Go(world, m);
    EXPECT_EQ(At(), ok);
  }
  eng::Vec2 centre;
  ASSERT_TRUE(nav.Target(world, centre));
  EXPECT_FLOAT_EQ(centre.x, 360);
  world.Step(1.0 / 60);

  // A harmless answer takes the ring first, over a bigger control.
  const eng::ComponentId no = MakeButton("No", 0, -200, 100, 60, shade.id()).id();
  static constexpr std::string_view kSafe[] = {"No"};
  nav.SetPreferred(kSafe, 1);
  nav.Hide();
  nav.Go(world, Move::Next);
  EXPECT_EQ(At(), no);

  // In a run the ring is kept aside, and the pointer puts it away.
  nav.Follow(world, /*aside=*/true);
  eng::ScreenRect ring;
  EXPECT_FALSE(nav.Ring(world, ring));
  nav.Follow(world, false);
  EXPECT_TRUE(nav.Ring(world, ring));
  nav.Hide();
  EXPECT_FALSE(nav.Ring(world, ring));
}

}  // namespace

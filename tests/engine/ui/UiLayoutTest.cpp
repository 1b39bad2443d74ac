// Canvas scaling, rect placement and layout groups.
#include "UiTestKit.h"

using namespace eng;
using namespace uitest;

namespace {

// Checks where rects land on screen as the canvas scales, as parents scale and as layout groups
// place their children. The tests build objects under the fixture's canvas, change one input and
// compare WorldRect or Place with pixel values worked out by hand. Screen y grows upward from the
// bottom-left corner, so the first child of a column has the largest y. Anchors, scale and direct
// Arrange calls are checked with no frame in between, while a group that reacts by itself is given
// a world step first.
class UiLayoutTest : public UiFixture {};

// One row sets the screen and match, then states the results. The rects are in screen pixels,
// already multiplied by the canvas scale.
struct ScreenCase {
  int w, h;
  float match;
  float scale;               // expected canvas scale
  ScreenRect corner, bar;    // expected screen rects of the two fixtures below
};

}  // namespace

TEST_F(UiLayoutTest, AnchorsAndPivotsFollowTheScreen) {
  // A 200 x 100 badge pinned 20 / 30 px in from the top-right corner, and a bottom bar stretched
  // across with 20 px margins, 120 px high, 10 px up.
  SceneObject& corner = world.Create("corner", canvas->objectId());
  // Anchor and pivot both sit at the top-right corner, so the negative offsets move the badge
  // inward. At scale 1 its left edge is 720 - 20 - 200 = 500 and its bottom edge 1280 - 30 - 100 =
  // 1150.
  corner.Add<RectTransform>().SetAnchor({1, 1}).SetPivot({1, 1}).SetAnchoredPosition({-20, -30}).SetSize({200, 100});
  SceneObject& bar = world.Create("bar", canvas->objectId());
  // The anchors span the full width, so the size's x is added to the parent's width: 720 - 40 =
  // 680, which the centred pivot splits into 20 px on either side. The y anchors coincide, so 120
  // is the plain height.
  bar.Add<RectTransform>().SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0}).SetAnchoredPosition({0, 10}).SetSize({-40, 120});

  const ScreenCase cases[] = {
      {720, 1280, 0.5f, 1, {500, 1150, 200, 100}, {20, 10, 680, 120}},
      // Taller and wider: the geometric mean of 1.5 and 1.875.
      {1080, 2400, 0.5f, 1.67705f, {711.049f, 2181.983f, 335.410f, 167.705f}, {33.541f, 16.771f, 1012.918f, 201.246f}},
      {1080, 2400, 0.0f, 1.5f, {750, 2205, 300, 150}, {30, 15, 1020, 180}},
      // Landscape: the two ratios cancel out, the reference area becomes 1280 x 720.
      {1280, 720, 0.5f, 1, {1060, 590, 200, 100}, {20, 10, 1240, 120}},
  };
  // The same two objects serve each row, so a rect left over from the previous screen would show
  // up as a mismatch. At match 0 only the width ratio counts: 1080 / 720 = 1.5, which puts the
  // badge at x = 1080 - 30 - 300 = 750.
  for (const ScreenCase& c : cases) {
    const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h) + " match " + std::to_string(c.match);
    SetScreen(c.w, c.h);
    canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f) << what;
    ExpectRect(RectTransform::Place(canvas->object()).Rect(), 0, 0, static_cast<float>(c.w), static_cast<float>(c.h),
               what + " canvas");
    ExpectRect(corner.Get<RectTransform>()->WorldRect(), c.corner.x, c.corner.y, c.corner.w, c.corner.h, what + " corner");
    ExpectRect(bar.Get<RectTransform>()->WorldRect(), c.bar.x, c.bar.y, c.bar.w, c.bar.h, what + " bar");
  }
}

// Follows one chain, panel to inner to bare, first unscaled and then with a scale at two levels.
// Each expected rect depends on the one above it, so the first mismatch shows the level that went
// wrong.
TEST_F(UiLayoutTest, NestedRectsScaleAboutThePivotAndBareObjectsTakeTheParentRect) {
  SceneObject& panel = Box("panel", 0, 0, 400, 300);  // (160, 490) .. (560, 790)
  SceneObject& inner = world.Create("inner", panel.id());
  // The insets run left, bottom, right, top: the rect starts at (160 + 10, 490 + 20) and measures
  // 400 - 10 - 30 = 360 by 300 - 20 - 40 = 240.
  inner.Add<RectTransform>().Stretch(10, 20, 30, 40);
  SceneObject& bare = world.Create("bare", inner.id());
  ExpectRect(inner.Get<RectTransform>()->WorldRect(), 170, 510, 360, 240);
  ExpectRect(RectTransform::Place(bare).Rect(), 170, 510, 360, 240, "no RectTransform: the parent's rect");
  EXPECT_EQ(inner.Get<RectTransform>()->Size(), (Vec2{360, 240}));

  panel.SetLocalScale({0.5, 0.5, 1});  // about the panel's centre (360, 640)
  ExpectRect(panel.Get<RectTransform>()->WorldRect(), 260, 565, 200, 150);
  // The insets shrink along with the size: x = 260 + 10 * 0.5 = 265 and y = 565 + 20 * 0.5 = 575.
  ExpectRect(inner.Get<RectTransform>()->WorldRect(), 265, 575, 180, 120, "children shrink with it");
  EXPECT_NEAR(RectTransform::Place(bare).scale.x, 0.5f, 1e-6f) << "the scale a renderer sizes fonts with";
  // Its own 2 multiplies the inherited 0.5, so the rect is back to 360 x 240. It grows about the
  // centre of inner, (355, 635), which gives 355 - 180 = 175 and 635 - 120 = 515.
  bare.SetLocalScale({2, 2, 1});
  ExpectRect(RectTransform::Place(bare).Rect(), 175, 515, 360, 240, "a bare object scales about its parent's centre");
}

// Takes one group through the three kinds, so settings from an earlier kind are still in place
// unless they are set again. Arrange is called by hand, and the rects are read without a frame.
TEST_F(UiLayoutTest, ColumnRowAndGridPlaceActiveChildren) {
  // A 400 x 600 panel: screen (160, 340) .. (560, 940).
  SceneObject& panel = Box("panel", 0, 0, 400, 600);
  // All boxes start on the panel's centre, so the distinct places checked below come from the
  // group.
  auto add = [&](float w, float h) -> SceneObject& { return Box("c", 0, 0, w, h, panel.id()); };
  SceneObject& a = add(100, 50);
  add(10, 10).SetActive(false);  // hidden: takes no place
  SceneObject& b = add(150, 80);
  auto rect = [](SceneObject& o) { return o.Get<RectTransform>()->WorldRect(); };

  auto& group = panel.Add<LayoutGroup>(LayoutKind::Vertical);
  group.padding = {10, 10, 10, 10};
  group.spacing = {0, 20};
  group.childAlignment = {HAlign::Center, VAlign::Top};
  // The first top edge is 940 - 10 = 930, so a starts at y = 880. The next one starts at 880 - 20
  // - 80 = 780. Each child is centred on x = 360 by its own width.
  group.Arrange();
  ExpectRect(rect(a), 310, 880, 100, 50, "column, first");
  ExpectRect(rect(b), 285, 780, 150, 80, "column, below the first plus spacing");

  group.kind = LayoutKind::Horizontal;
  group.spacing = {10, 0};
  group.childAlignment = {HAlign::Right, VAlign::Middle};
  group.expandCrossAxis = true;
  // The row is 100 + 10 + 150 = 260 wide and ends at 560 - 10 = 550, so it begins at 290. Filling
  // the cross axis gives 600 - 20 = 580, whatever height the children had.
  group.Arrange();
  ExpectRect(rect(a), 290, 350, 100, 580, "row, right-aligned, full height");
  ExpectRect(rect(b), 400, 350, 150, 580, "row, second");

  group.kind = LayoutKind::Grid;
  group.padding = {};
  group.spacing = {10, 10};
  group.cellSize = {100, 100};
  group.childAlignment = {HAlign::Left, VAlign::Top};
  // The new children are 1 x 1 so that the 100 x 100 rects below prove that a grid sizes its
  // children from cellSize. expandCrossAxis is still true here and does not alter the cells.
  SceneObject& c = add(1, 1);
  SceneObject& d = add(1, 1);
  SceneObject& e = add(1, 1);
  // Three columns need 3 * 100 + 2 * 10 = 320 px, and a fourth would need 430. Cells are 110 px
  // apart, so column 2 starts at 160 + 220 = 380 and the second row at 840 - 110 = 730.
  group.Arrange();  // 3 columns fit in 400 px: a b c / d e
  ExpectRect(rect(a), 160, 840, 100, 100, "grid cell 0");
  ExpectRect(rect(c), 380, 840, 100, 100, "grid cell 2");
  ExpectRect(rect(d), 160, 730, 100, 100, "grid row 2");
  ExpectRect(rect(e), 270, 730, 100, 100, "grid cell 4");
}

// Each block changes one thing and then steps the world. Arrange is never called here, so the
// group has to notice the change by itself.
TEST_F(UiLayoutTest, GroupArrangesWhenItsInputsChangeAndOtherwiseLeavesChildrenAlone) {
  SceneObject& panel = Box("panel", 0, 0, 400, 600);
  SceneObject& a = Box("a", 0, 0, 100, 50, panel.id());
  SceneObject& b = Box("b", 0, 0, 100, 50, panel.id());
  panel.Add<LayoutGroup>(LayoutKind::Vertical);  // top-left, no spacing: laid out when enabled
  auto top = [](SceneObject& o) { return o.Get<RectTransform>()->WorldRect().y + o.Get<RectTransform>()->WorldRect().h; };
  EXPECT_FLOAT_EQ(top(a), 940);
  EXPECT_FLOAT_EQ(top(b), 890);

  RectTransform& bt = *b.Get<RectTransform>();
  bt.anchoredPosition.x += 33;  // something else (a tween) moves a child
  world.Step(1.0 / 60);
  // 160 + 33 = 193: the group left the offset alone. Arranging on each frame would undo a tween
  // that moves a child.
  EXPECT_FLOAT_EQ(bt.WorldRect().x, 193) << "nothing the group arranges by changed";

  // A size change arranges the whole group again: b drops to 940 - 80 = 860, and its x returns to
  // 160, which discards the earlier shift of 33.
  a.Get<RectTransform>()->sizeDelta.y = 80;
  world.Step(1.0 / 60);
  EXPECT_FLOAT_EQ(top(b), 860) << "a child's size changed";
  EXPECT_FLOAT_EQ(bt.WorldRect().x, 160);

  a.SetActive(false);
  world.Step(1.0 / 60);
  EXPECT_FLOAT_EQ(top(b), 940) << "a child was hidden";
  SceneObject& c = Box("c", 0, 0, 100, 50, panel.id());
  world.Step(1.0 / 60);
  EXPECT_FLOAT_EQ(top(c), 890) << "a child was added";
  world.Destroy(b.id());
  // A destroyed object goes when the frame ends, so a second step gives the group a frame in which
  // the child is already gone.
  world.Step(1.0 / 60);
  world.Step(1.0 / 60);
  EXPECT_FLOAT_EQ(top(c), 940) << "a child was destroyed";
}

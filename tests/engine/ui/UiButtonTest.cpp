// Pointer routing, clicks, visibility and the button list scripts press from.
#include "UiTestKit.h"

using namespace eng;
using namespace uitest;

namespace {
// Feeds pointer events or direct presses to the UI and reads from the probe's counters which
// bindings ran. A fed event waits for the next Step, while ui().Press runs the bindings before it
// returns. A button from MakeButton counts in probe->hits unless its onClick is replaced, which
// lets a test tell two buttons apart. Where a click may destroy an object, the tests keep its id
// and ask the world about that.
class UiButtonTest : public UiFixture {};
// A button at offset 0, 0 is centred here, and y grows upwards: one at 0, -300 is hit at 360, 340.
constexpr Vec2 kCentre{360, 640};
}  // namespace

TEST_F(UiButtonTest, PressThenReleaseOverItClicksOnce) {
  Button& b = MakeButton("Play", 0, 0, 200, 100);
  b.AddOnClick(*probe, "Other");
  world.input().FeedPointerDown(kCentre);
  world.Step(1.0 / 60);
  EXPECT_TRUE(b.pressed());
  EXPECT_EQ(b.state(), ButtonState::Pressed);
  EXPECT_EQ(world.ui().pressedButton(), b.id());
  EXPECT_EQ(probe->hits, 0) << "a click waits for the release";
  world.input().FeedPointerUp(kCentre);
  world.Step(1.0 / 60);
  EXPECT_EQ(probe->hits, 1);
  EXPECT_EQ(probe->others, 1) << "every binding, in order";
  EXPECT_EQ(b.state(), ButtonState::Normal);

  // A tap that goes down and up between two frames is a click too.
  world.input().FeedPointerDown(kCentre);
  // Both events arrive before a single Step, so reading just the pointer's final state would miss
  // the press.
  world.input().FeedPointerUp(kCentre);
  world.Step(1.0 / 60);
  EXPECT_EQ(probe->hits, 2);

  // Released off the button: no click.
  world.input().FeedPointerDown(kCentre);
  world.Step(1.0 / 60);
  // The button spans x 260 to 460 and y 590 to 690, so this point is well outside it.
  world.input().FeedPointerUp({10, 10});
  world.Step(1.0 / 60);
  EXPECT_EQ(probe->hits, 2);
  EXPECT_FALSE(b.pressed());
}

TEST_F(UiButtonTest, PressRunsAVisibleButtonAndTheListNamesItWithLabelAndRect) {
  SetScreen(1080, 2400);
  Button& b = MakeButton("PlayButton", 0, -300, 300, 120);
  Text& label = world.Create("Label", b.objectId()).Add<Text>("Play");
  world.Create("Badge", b.objectId()).Add<Text>("NEW");
  Button& other = MakeButton("Settings", 0, 0, 100, 100);
  std::vector<ButtonInfo> list;
  world.ui().CollectVisibleButtons(list);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].name, "PlayButton");
  EXPECT_EQ(list[0].label, "Play") << "the first Text below it";
  EXPECT_EQ(list[0].button, b.id());
  EXPECT_EQ(list[0].object, b.objectId());
  // 300 px below the centre of a canvas scaled by about 1.677.
  const float k = canvas->ScaleFactor();
  // In canvas units the left edge is 150 left of the centre and the lower edge 300 + 60 = 360
  // below it. With k near 1.677 the corner is at about 288, 596.
  ExpectRect(list[0].rect, 540 - 150 * k, 1200 - 360 * k, 300 * k, 120 * k);
  EXPECT_EQ(list[1].label, "");
  label.SetText("Go");
  EXPECT_EQ(b.label(), "Go");

  EXPECT_TRUE(world.ui().Press(b.id()));
  EXPECT_EQ(probe->hits, 1);
  // The id belongs to a live component, so Press has to check the type as well as whether the id
  // resolves.
  EXPECT_FALSE(world.ui().Press(label.id())) << "not a button";
  EXPECT_FALSE(world.ui().Press(ComponentId{})) << "no button";
  EXPECT_TRUE(world.ui().Press(other.id()));
}

TEST_F(UiButtonTest, HiddenOrNotInteractableButtonsDoNothing) {
  struct Case {
    const char* what;
    // Gets the screen as well as the button, so a case can act on the button itself or on an
    // ancestor.
    std::function<void(Button&, SceneObject& screen)> hide;
  };
  const Case cases[] = {
      {"not interactable", [](Button& b, SceneObject&) { b.interactable = false; }},
      {"object hidden", [](Button& b, SceneObject&) { b.object().SetActive(false); }},
      {"screen hidden", [](Button&, SceneObject& s) { s.SetActive(false); }},
      {"component disabled", [](Button& b, SceneObject&) { b.SetEnabled(false); }},
      {"canvas disabled", [this](Button&, SceneObject&) { canvas->SetEnabled(false); }},
      {"being destroyed", [this](Button& b, SceneObject&) { world.Destroy(b.objectId()); }},
      {"on no canvas", [](Button&, SceneObject& s) { s.SetParent({}, false); }},
  };
  for (const Case& c : cases) {
    SceneObject& screen = Box("Screen", 0, 0, 720, 1280);
    Button& b = MakeButton("Go", 0, 0, 200, 100, screen.id());
    const ComponentId id = b.id();
    c.hide(b, screen);
    std::vector<ButtonInfo> list;
    world.ui().CollectVisibleButtons(list);
    EXPECT_TRUE(list.empty()) << c.what;
    EXPECT_FALSE(world.ui().Press(id)) << c.what;
    Tap(kCentre);
    EXPECT_EQ(probe->hits, 0) << c.what;
    // Undoes the "canvas disabled" case. The cases share this canvas, and left off it would hide
    // the buttons of later cases, which would then pass for the wrong reason.
    canvas->SetEnabled(true);
    // The screen goes in each case, even when it was moved off the canvas, so the next one starts
    // without an old button.
    world.Destroy(screen.id());
    world.Step(1.0 / 60);
  }
}

TEST_F(UiButtonTest, TopmostElementTakesThePress) {
  MakeButton("Below", 0, 0, 200, 100);
  // Spans x 310 to 510 while Below spans 260 to 460, so the tap at x 360 is inside both.
  Button& above = MakeButton("Above", 50, 0, 200, 100);  // later sibling: drawn on top
  // With the binding replaced, others counts Above, and hits would give away a press that reached
  // Below.
  above.onClick = {{*probe, "Other"}};
  Tap(kCentre);
  EXPECT_EQ(probe->others, 1);
  EXPECT_EQ(probe->hits, 0);

  // A canvas sorted higher covers the first one, whatever the creation order.
  SceneObject& popupCanvas = world.Create("PopupCanvas");
  Canvas& popup = popupCanvas.Add<Canvas>();
  popup.sortOrder = 5;
  SceneObject& back = world.Create("Back", popupCanvas.id());  // a full-screen panel
  back.Add<RectTransform>().Stretch();
  back.Add<Image>();
  // Sits at y 290 to 390, clear of the first canvas's buttons at 590 to 690, so a tap at 360, 340
  // tests the popup alone.
  Button& ok = MakeButton("Ok", 0, -300, 200, 100, back.id());
  world.Create("Icon", ok.objectId()).Add<Image>("coin");  // on top of it, inside it
  ok.onClick = {{*probe, "Run"}};
  int oks = 0;
  probe->action = [&oks] { ++oks; };
  Tap(kCentre);
  EXPECT_EQ(probe->others, 1) << "the panel image blocks the buttons below";
  Tap({360, 340});
  EXPECT_EQ(oks, 1) << "a press on an image inside a button presses the button";

  popup.sortOrder = -1;
  Tap(kCentre);
  EXPECT_EQ(probe->others, 2) << "now below the first canvas";
  // The popup goes back on top, so this time it is the panel's flag and not the canvas order that
  // lets the tap reach Above.
  back.Get<Image>()->raycastTarget = false;
  popup.sortOrder = 5;
  Tap(kCentre);
  EXPECT_EQ(probe->others, 3) << "an image that takes no presses lets them through";
  ok.interactable = false;
  Tap({360, 340});
  EXPECT_EQ(oks, 1) << "a disabled button on top takes the press and does nothing";
  EXPECT_EQ(probe->hits, 0);
}

TEST_F(UiButtonTest, PressOnUiKeepsItFromTheWorld) {
  MakeButton("Button", 0, 300, 200, 100);
  Box("Panel", 0, 0, 200, 100).Add<Image>();
  Box("Decoration", 0, -300, 200, 100).Add<Image>().raycastTarget = false;
  Box("Frame", 200, 0, 100, 100);  // a rect with nothing that takes presses
  // In order, the points lie on the button, the panel, the decoration, the frame and an empty
  // corner. Only the first two elements take presses, and the routed press and IsOverUi have to
  // agree on that.
  struct Case {
    Vec2 at;
    bool onUi;
  } cases[] = {{{360, 940}, true}, {kCentre, true}, {{360, 340}, false}, {{560, 640}, false}, {{10, 10}, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(PressReachesUi(c.at), c.onUi) << c.at.x << ", " << c.at.y;
    EXPECT_EQ(world.ui().IsOverUi(c.at), c.onUi) << c.at.x << ", " << c.at.y;
  }
}

TEST_F(UiButtonTest, ClickTargetsThatAreGoneAreSkippedWithAWarning) {
  Button& b = MakeButton("Play", 0, 0, 200, 100);
  Probe& gone = world.Create("gone").Add<Probe>();
  // One target is destroyed below and one was never set. Both are skipped with the same warning,
  // hence the count of 2, and the last binding still runs.
  b.onClick = {{gone, "Hit"}, {ComponentId{}, "Hit"}, {*probe, "Hit"}};
  world.Destroy(gone.objectId());
  world.Step(1.0 / 60);
  LogCapture log;
  EXPECT_TRUE(world.ui().Press(b.id()));
  EXPECT_EQ(probe->hits, 1) << "the rest still run";
  EXPECT_EQ(log.Count("Play: the target of 'Hit' is gone"), 2);
}

TEST_F(UiButtonTest, HandlerThatClosesItsOwnScreenLeavesNothingDangling) {
  SceneObject& screen = Box("Screen", 0, 0, 720, 1280);
  Button& close = MakeButton("Close", 0, 0, 200, 100, screen.id());
  // Copied out now, because screen must not be used once the tap has led to its destruction.
  const ObjectId screenId = screen.id();
  probe->action = [this, screenId] { world.Destroy(screenId); };
  close.onClick = {{*probe, "Run"}, {*probe, "Hit"}};
  Tap(kCentre);
  EXPECT_EQ(probe->hits, 1) << "the destroy waits for the end of the frame, so the rest runs";
  EXPECT_FALSE(world.IsAlive(screenId));
  EXPECT_TRUE(world.ui().pressedButton().IsNull());
  std::vector<ButtonInfo> list;
  world.ui().CollectVisibleButtons(list);
  EXPECT_TRUE(list.empty());
  Tap(kCentre);  // nothing there any more
  EXPECT_EQ(probe->hits, 1);

  // A handler that loads a scene at once frees the button in the middle of its click.
  SceneObject& keeper = world.Create("keeper");
  // The handler's own component has to outlive the load it starts, so its object is kept alive.
  world.KeepAlive(keeper.id());
  Probe& loader = keeper.Add<Probe>();
  loader.action = [this] { world.LoadSceneNow("Menu"); };
  // Points canvas and probe at objects of the new scene and the kept loader, so MakeButton does
  // not work with what the load removed.
  world.scenes().Register("Menu", [this, &loader](World& w) {
    canvas = &w.Create("Canvas").Add<Canvas>();
    probe = &loader;
    // Run loads the scene and so frees this button while its bindings are being walked. The walk
    // must stop there, and Hit is second so that going on would be counted.
    MakeButton("Reload", 0, 0, 200, 100).onClick = {{loader, "Run"}, {loader, "Hit"}};
  });
  world.LoadSceneNow("Menu");
  // The canvas pointer is replaced by each build, so the id is what tells the first build from the
  // second.
  const ComponentId firstCanvas = canvas->id();
  Tap(kCentre);
  EXPECT_FALSE(world.IsAlive(firstCanvas)) << "the scene was built again";
  EXPECT_EQ(loader.hits, 0) << "the freed button's later bindings never ran";
  world.ui().CollectVisibleButtons(list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].name, "Reload");
  // A press from a script meets the same case: the load frees the button during Run, and Hit must
  // not follow.
  EXPECT_TRUE(world.ui().Press(list[0].button));
  EXPECT_EQ(loader.hits, 0);
}

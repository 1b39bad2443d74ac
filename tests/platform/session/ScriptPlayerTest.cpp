/*
 * Parses small scripts and plays them into a world, calling BeforeFrame and then Step as the shell
 * does. A script time in seconds becomes a frame at 60 a second, and the tests compare the
 * touches, key presses, pauses and clicks that result. Button lookup is tested on plain ButtonInfo
 * lists first and then on a real canvas.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Ui.h"
#include "platform/session/ScriptPlayer.h"

using eng::ButtonInfo;
using platform::Script;
using platform::ScriptPlayer;
using eng::TouchPhase;
using eng::World;
using Lines = std::vector<std::string>;

namespace {

// A script that does not parse fails the test with its line and reason, but still gives a player
// with an empty script, so the caller can run on.
ScriptPlayer PlayerFor(const char* text) {
  platform::ScriptError error;
  auto script = Script::Parse(text, error);
  EXPECT_TRUE(script) << error.line << ": " << error.reason;
  return ScriptPlayer(script ? std::move(*script) : Script());
}

// Steps `frames` frames as the shell does and writes down the primary touch each frame, as
// "FRAME PHASE X,Y" in the input's bottom-left pixels; frames without a touch change are skipped.
Lines PlayTouches(const char* text, int frames) {
  World world;
  ScriptPlayer player = PlayerFor(text);
  Lines seen;
  for (int f = 0; f < frames; ++f) {
    // Must come before the step, which is what makes the fed touch readable in this same frame.
    player.BeforeFrame(world, f);
    world.Step(1.0 / 60);
    const eng::Input& in = world.input();
    if (in.touchCount() == 0) continue;
    const eng::Touch& t = in.GetTouch(0);
    const char* phase = t.phase == TouchPhase::Began   ? "began"
                        : t.phase == TouchPhase::Moved ? "moved"
                        : t.phase == TouchPhase::Ended ? "ended"
                                                       : nullptr;
    if (!phase) continue;
    std::ostringstream line;
    line << f << " " << phase << " " << t.position.x << "," << t.position.y;
    // Only repeated taps get a suffix, so plain taps keep the short form.
    if (t.tapCount > 1) line << " x" << t.tapCount;
    seen.push_back(line.str());
  }
  return seen;
}

// Counts its "Clicked" operation, which the buttons below call.
struct ClickCounter : eng::Component {
  int clicks = 0;
  // The button finds this operation by its text, so the name here and the one given to AddOnClick
  // must match.
  ClickCounter() { RegisterOp("Clicked", [this] { ++clicks; }); }
};

// A canvas with a labelled button, a plain one and one that takes no presses.
struct MenuWorld {
  MenuWorld() {
    eng::SceneObject& canvas = world.Create("Canvas");
    canvas.Add<eng::Canvas>();
    // Set before the first AddButton, which dereferences it.
    counter = &world.Create("counter").Add<ClickCounter>();
    eng::Button& play = AddButton(canvas, "PlayButton", 0);
    // The text is a child object of the button, so finding "Start Run" means looking below the
    // button itself.
    world.Create("Label", play.objectId()).Add<eng::Text>("Start Run");
    AddButton(canvas, "Settings", 200);
    AddButton(canvas, "Locked", -200).interactable = false;
  }
  eng::Button& AddButton(eng::SceneObject& canvas, const char* name, float y) {
    eng::SceneObject& o = world.Create(name, canvas.id());
    o.Add<eng::RectTransform>().SetRect(0, y, 300, 100);
    eng::Button& b = o.Add<eng::Button>();
    b.AddOnClick(*counter, "Clicked");
    return b;
  }
  World world;
  ClickCounter* counter = nullptr;
};

ButtonInfo Button(const char* name, const char* label, const char* operation = "") {
  ButtonInfo b;
  b.name = name;
  b.label = label;
  b.operation = operation;
  return b;
}

}  // namespace

// 0.5 s is frame 30, so the lift comes at frame 32.
TEST(ScriptPlayerTest, TapFlipsYAndLiftsTwoFramesLater) {
  // 720 x 1280 screen: 100 px from the top is 1180 px from the bottom.
  EXPECT_EQ(PlayTouches("0.5 tap 100 100", 40), (Lines{"30 began 100,1180", "32 ended 100,1180"}));
}

// The screen centre is 360,640 and the swipe covers 240 pixels in steps of 60, the last step
// arriving together with the lift. Up adds to y, as the input counts from the bottom.
TEST(ScriptPlayerTest, SwipeMovesFromTheCentreOverFourFrames) {
  EXPECT_EQ(PlayTouches("0 swipe up", 10),
            (Lines{"0 began 360,640", "1 moved 360,700", "2 moved 360,760", "3 moved 360,820", "4 ended 360,880"}));
  struct Case {
    const char* script;
    const char* end;
  } cases[] = {
      {"0 swipe down", "4 ended 360,400"},
      {"0 swipe left", "4 ended 120,640"},
      {"0 swipe right", "4 ended 600,640"},
  };
  for (auto c : cases) {
    Lines seen = PlayTouches(c.script, 10);
    ASSERT_EQ(seen.size(), 5u) << c.script;
    EXPECT_EQ(seen.back(), c.end) << c.script;
  }
}

// The second tap begins six frames after the first, close enough for the input to count it as the
// second of a pair, shown as x2 on both its lines.
TEST(ScriptPlayerTest, DoubleTapCountsAsTwoTapsAtTheCentre) {
  EXPECT_EQ(PlayTouches("0 doubletap", 12),
            (Lines{"0 began 360,640", "2 ended 360,640", "6 began 360,640 x2", "8 ended 360,640 x2"}));
}

TEST(ScriptPlayerTest, CommandsWaitForTheirFrame) {
  World world;
  ScriptPlayer player = PlayerFor("0.5 key back\n1 pause\n1.5 resume\n2 quit");
  std::vector<int> backFrames, pausedFrames;
  int quitFrame = -1;
  for (int f = 0; f < 200 && quitFrame < 0; ++f) {
    player.BeforeFrame(world, f);
    if (world.quitRequested()) quitFrame = f;
    // Read between BeforeFrame and Step, so the pause shows from frame 60 itself. The resume at
    // frame 90 ends it, which leaves frames 60 to 89, thirty of them.
    if (world.applicationPaused()) pausedFrames.push_back(f);
    world.Step(1.0 / 60);
    if (world.input().GetBackKeyDown()) backFrames.push_back(f);
  }
  EXPECT_EQ(backFrames, std::vector<int>{30});
  ASSERT_EQ(pausedFrames.size(), 30u);
  EXPECT_EQ(pausedFrames.front(), 60);
  EXPECT_EQ(quitFrame, 120);
  EXPECT_TRUE(player.finished());
}

// "Options" is the label of the second button and the name of the third, and the name wins
// although it comes later in the list. Only whole texts match, so "Tap to" finds nothing. An empty
// request finds nothing either, even though one button has an empty label.
TEST(ScriptPlayerTest, FindButtonMatchesNameThenOperationThenLabelIgnoringCase) {
  std::vector<ButtonInfo> buttons = {Button("PlayButton", "Tap to Play", "GamePlayCallBack"),
                                     Button("Settings", "Options"), Button("options", ""),
                                     Button("Retry", "Settings", "ReStart")};
  struct Case {
    const char* wanted;
    const char* found;  // nullptr: none
  } cases[] = {
      {"playbutton", "PlayButton"},
      {"TAP TO PLAY", "PlayButton"},
      {"Options", "options"},  // a name beats another button's label
      {"settings", "Settings"},
      {"gameplaycallback", "PlayButton"},
      {"ReStart", "Retry"},
      {"Tap to", nullptr},
      {"", nullptr},
  };
  for (auto c : cases) {
    const ButtonInfo* b = ScriptPlayer::FindButton(buttons, c.wanted);
    if (!c.found) {
      EXPECT_EQ(b, nullptr) << c.wanted;
    } else {
      ASSERT_NE(b, nullptr) << c.wanted;
      EXPECT_EQ(b->name, c.found) << c.wanted;
    }
  }
  // A button with an empty label is listed by its name alone.
  EXPECT_EQ(ScriptPlayer::DescribeButtons(buttons),
            "PlayButton (\"Tap to Play\"), Settings (\"Options\"), options, Retry (\"Settings\")");
}

TEST(ScriptPlayerTest, PressClicksByNameOrLabelAndListsTheVisibleOnesWhenNoneMatches) {
  MenuWorld menu;
  eng::LogCapture log;
  // The first two presses reach the same button, once by its name and once by its label, hence two
  // clicks. Frame 30 then runs both failing presses, and each logs its own line.
  ScriptPlayer player = PlayerFor("0 press playbutton\n0 press START RUN\n0.5 press Locked\n0.5 press Missing");
  player.BeforeFrame(menu.world, 0);
  EXPECT_EQ(menu.counter->clicks, 2);
  EXPECT_EQ(log.CountLevel(eng::LogLevel::Error), 0);

  player.BeforeFrame(menu.world, 30);
  EXPECT_EQ(menu.counter->clicks, 2) << "a button that takes no presses is not visible to a script";
  const char* visible = "(visible: PlayButton (\"Start Run\"), Settings)";
  EXPECT_EQ(log.Count(std::string("press: no visible button named 'Locked' ") + visible), 1);
  EXPECT_EQ(log.Count(std::string("press: no visible button named 'Missing' ") + visible), 1);
}

// The name runs to the end of the line, so "Play Now" is one name with a space in it.
TEST(ScriptPlayerTest, PressOnAnEmptyScreenSaysNone) {
  World world;
  eng::LogCapture log;
  ScriptPlayer player = PlayerFor("0 press Play Now");
  player.BeforeFrame(world, 0);
  EXPECT_EQ(log.Count("press: no visible button named 'Play Now' (visible: none)"), 1);
}

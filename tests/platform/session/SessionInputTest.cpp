/*
 * Covers the small translation steps between raw input and the game: key names to actions, finger
 * ids to touch slots, window positions to game pixels, and text to numbers. Each test calls its
 * helper directly, with no window or running session. The key and number tests are tables, while
 * the touch test is one sequence in which every call depends on the slots left by those before it.
 */
#include <gtest/gtest.h>

#include "platform/session/KeyMap.h"
#include "platform/session/NumberText.h"
#include "platform/session/PointerMap.h"

namespace {

using platform::KeyAction;

// Letters match in either case, but "aa" shows that the whole name must match, not just its first
// letter. Unmapped names and the empty one give None.
TEST(SessionInputTest, BrowserAndSdlKeyNamesMapToTheSameGestures) {
  const struct {
    const char* name;
    KeyAction action;
  } cases[] = {
      {"ArrowLeft", KeyAction::SwipeLeft}, {"Left", KeyAction::SwipeLeft},   {"a", KeyAction::SwipeLeft},
      {"A", KeyAction::SwipeLeft},         {"D", KeyAction::SwipeRight},     {"ArrowUp", KeyAction::SwipeUp},
      {"w", KeyAction::SwipeUp},           {"Down", KeyAction::SwipeDown},   {" ", KeyAction::DoubleTap},
      {"Space", KeyAction::DoubleTap},     {"Escape", KeyAction::Back},      {"AC Back", KeyAction::Back},
      {"Backspace", KeyAction::Back},      {"Enter", KeyAction::None},       {"", KeyAction::None},
      {"aa", KeyAction::None},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::KeyActionFor(c.name), c.action) << "'" << c.name << "'";
}

TEST(SessionInputTest, TheFirstFingerIsThePrimaryPointerWhateverItsId) {
  platform::TouchSlots slots;
  EXPECT_EQ(slots.Down(-1), 0) << "any id, even -1, may be a finger";
  EXPECT_EQ(slots.Down(907), 1);
  EXPECT_EQ(slots.Down(907), 1) << "a repeated down keeps its slot";
  EXPECT_EQ(slots.Up(-1), 0);
  EXPECT_EQ(slots.Find(-1), -1);
  EXPECT_EQ(slots.Down(55), 0) << "a lifted slot is free again";
  EXPECT_EQ(slots.Up(12345), -1) << "an unknown finger";
  // Ids 55 and 907 still hold slots 0 and 1, so this loop takes exactly the remaining kMaxTouches
  // - 2 and leaves nothing for 999.
  for (int id = 100; id < 100 + eng::Input::kMaxTouches - 2; ++id) EXPECT_GE(slots.Down(id), 0);
  EXPECT_EQ(slots.Down(999), -1) << "beyond the slots a finger is not followed";
}

TEST(SessionInputTest, PointerPositionsBecomeGamePixelsFromTheViewportsBottomLeft) {
  platform::PointerMap map;
  map.scaleX = map.scaleY = 2;  // a device pixel ratio of 2
  map.drawableHeight = 1600;
  map.viewX = 100, map.viewY = 0;  // letterboxed: bars left and right
  // Across: 150 * 2 - 100 = 200. Up: the pointer counts from the top and the game from the bottom,
  // so 1600 - 100 * 2 - 0 = 1400.
  const eng::Vec2 p = map.ToGame(150, 100);
  EXPECT_FLOAT_EQ(p.x, 200);
  EXPECT_FLOAT_EQ(p.y, 1400);
}

TEST(SessionInputTest, NumbersAreReadOnlyWhenWrittenOutInFull) {
  const struct {
    const char* text;
    bool ok;
    double value;
  } cases[] = {
      {"12", true, 12},   {"-0.5", true, -0.5}, {".5", true, 0.5},  {"1e3", true, 1000}, {"+1", false, 0},
      {" 1", false, 0},   {"1 ", false, 0},     {"0x10", false, 0}, {"inf", false, 0},   {"nan", false, 0},
      {"1e400", false, 0}, {"", false, 0},      {"-", false, 0},    {"1abc", false, 0},
  };
  for (const auto& c : cases) {
    // No case expects -7, so finding it afterwards proves that a failed parse did not write to its
    // output.
    double v = -7;
    EXPECT_EQ(platform::ParseFiniteNumber(c.text, v), c.ok) << "'" << c.text << "'";
    if (c.ok) EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    else EXPECT_DOUBLE_EQ(v, -7) << c.text << " leaves the value alone";
  }
}

}  // namespace

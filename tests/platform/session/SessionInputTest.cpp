/*
 * Checks the steps between raw input and the game: key names become controls through eng::KeyMap,
 * finger ids become slots, pointer positions become game pixels, and text becomes numbers. Key
 * bindings also travel through eng::Prefs, saved by one map and loaded by another. Each test
 * builds its own objects, so the tests do not depend on their order.
 */
#include <gtest/gtest.h>

#include "engine/input/KeyMap.h"
#include "engine/prefs/Prefs.h"
#include "platform/session/NumberText.h"
#include "platform/session/PointerMap.h"

namespace {

using eng::Control;

TEST(SessionInputTest, BrowserSdlAndGamepadNamesMapToTheSameControls) {
  const struct {
    const char* name;
    Control control;
  } cases[] = {
      {"ArrowLeft", Control::Left}, {"Left", Control::Left},     {"a", Control::Left},        {"A", Control::Left},
      {"Pad Left", Control::Left},  {"D", Control::Right},       {"ArrowUp", Control::Up},    {"w", Control::Up},
      {"Down", Control::Down},      {" ", Control::Charge},      {"Space", Control::Charge},  {"Pad Y", Control::Charge},
      {"Pad A", Control::Jump},     {"Pad X", Control::Roll},    {"Escape", Control::Back},   {"AC Back", Control::Back},
      {"Backspace", Control::Back}, {"Pad B", Control::Back},    {"Enter", Control::Confirm}, {"Return", Control::Confirm},
      {"Tab", Control::Next},       {"Shift+Tab", Control::Previous}, {"Pad Start", Control::Pause},
      {"", Control::None},          {"aa", Control::None},       {"F5", Control::None},
  };
  // A new map holds the default keys without any Load. Single letters match in either case, but
  // "aa" is not taken for "a".
  const eng::KeyMap keys;
  for (const auto& c : cases) EXPECT_EQ(keys.ControlFor(c.name), c.control) << "'" << c.name << "'";
}

TEST(SessionInputTest, ARemappedKeyIsSavedAndTakenFromTheControlThatHadIt) {
  eng::Prefs prefs;
  eng::KeyMap keys;
  // "a" belongs to Left by default, so this both gives Jump a key and takes one from Left, which
  // keeps its arrow.
  ASSERT_TRUE(keys.Bind(Control::Jump, "a"));
  EXPECT_EQ(keys.ControlFor("A"), Control::Jump);
  EXPECT_EQ(keys.ControlFor("Pad A"), Control::Jump) << "the gamepad's button stays";
  EXPECT_EQ(keys.ControlFor("ArrowLeft"), Control::Left) << "the others stay";
  // A saved binding is a list separated by commas, as in "a,Pad A" below, so a name containing one
  // would read back as two keys.
  EXPECT_FALSE(keys.Bind(Control::Jump, "a,b"));
  EXPECT_FALSE(keys.Bind(Control::None, "j"));
  keys.Save(prefs);
  EXPECT_EQ(prefs.GetString(eng::KeyMap::SaveKey(Control::Jump)), "a,Pad A");
  EXPECT_FALSE(prefs.HasKey(eng::KeyMap::SaveKey(Control::Right))) << "a default is not saved";

  eng::KeyMap loaded;
  loaded.Load(prefs);
  EXPECT_EQ(loaded.ControlFor("a"), Control::Jump);
  EXPECT_EQ(loaded.ControlFor("ArrowLeft"), Control::Left);

  loaded.ResetToDefaults();
  // Saving the defaults must also remove the entry written earlier; otherwise the next Load would
  // bring the old binding back.
  loaded.Save(prefs);
  EXPECT_FALSE(prefs.HasKey(eng::KeyMap::SaveKey(Control::Jump))) << "back to the defaults, nothing is kept";
}

TEST(SessionInputTest, SavedKeysThatDoNotReadAsKeysLeaveTheDefaults) {
  eng::Prefs prefs;
  // One entry is too long, one lists seven keys, one holds a control character and one is a
  // number. Taking over one of the first three would drop the arrow key or Pad A checked below.
  prefs.SetString("KeysLeft", std::string(200, 'x'));
  prefs.SetString("KeysRight", "a,b,c,d,e,f,g");
  prefs.SetString("KeysJump", "j\x01");
  prefs.SetInt("KeysRoll", 3);  // another type reads as no string
  eng::KeyMap keys;
  keys.Load(prefs);
  EXPECT_EQ(keys.ControlFor("ArrowLeft"), Control::Left);
  EXPECT_EQ(keys.ControlFor("ArrowRight"), Control::Right);
  EXPECT_EQ(keys.ControlFor("Pad A"), Control::Jump);
}

TEST(SessionInputTest, TheFirstFingerIsThePrimaryPointerWhateverItsId) {
  platform::TouchSlots slots;
  // -1 is also the answer for "no slot" and "unknown finger", so a finger with that id must not be
  // mistaken for a free slot.
  EXPECT_EQ(slots.Down(-1), 0) << "any id, even -1, may be a finger";
  EXPECT_EQ(slots.Down(907), 1);
  EXPECT_EQ(slots.Down(907), 1) << "a repeated down keeps its slot";
  EXPECT_EQ(slots.Up(-1), 0);
  EXPECT_EQ(slots.Find(-1), -1);
  // Finger 907 still holds slot 1, and the newcomer gets the free slot 0 instead of one after it.
  EXPECT_EQ(slots.Down(55), 0) << "a lifted slot is free again";
  EXPECT_EQ(slots.Up(12345), -1) << "an unknown finger";
  // Fingers 55 and 907 hold two slots, so kMaxTouches - 2 more fill the rest and the next finger
  // finds none.
  for (int id = 100; id < 100 + eng::Input::kMaxTouches - 2; ++id) EXPECT_GE(slots.Down(id), 0);
  EXPECT_EQ(slots.Down(999), -1) << "beyond the slots a finger is not followed";
}

TEST(SessionInputTest, PointerPositionsBecomeGamePixelsFromTheViewportsBottomLeft) {
  platform::PointerMap map;
  map.scaleX = map.scaleY = 2;  // a device pixel ratio of 2
  map.drawableHeight = 1600;
  map.viewX = 100, map.viewY = 0;  // letterboxed: bars left and right
  // x is 150 * 2 - 100 = 200. y is measured from the top in the page and from the bottom in the
  // game: 1600 - 100 * 2 - 0 = 1400.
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
    // -7 is no case's value, so it shows whether a refused text touched the output. Unlike strtod,
    // the reader refuses a leading plus or space, hexadecimal, inf and nan.
    double v = -7;
    EXPECT_EQ(platform::ParseFiniteNumber(c.text, v), c.ok) << "'" << c.text << "'";
    if (c.ok) EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    else EXPECT_DOUBLE_EQ(v, -7) << c.text << " leaves the value alone";
  }
}

}  // namespace

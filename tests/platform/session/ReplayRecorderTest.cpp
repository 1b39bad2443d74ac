// The recording a desktop session keeps beside its save file: its lines, and a second of touches
// and clock readings written out each second without allocating once the recording has room.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputListener.h"
#include "platform/session/Replay.h"
#include "platform/session/ReplayRecorder.h"
#include "support/AllocationCounter.h"

using eng::InputEvent;
using platform::Replay;
using platform::ReplayEvent;
using platform::ReplayRecorder;

namespace {

InputEvent Touch(InputEvent::Kind kind, float x, float y, int finger) {
  InputEvent e;
  e.kind = kind;
  e.pos = {x, y};
  e.finger = finger;
  return e;
}

// Checks both directions: each event is written as its expected line, then the lines are joined to
// a header and an end line, parsed, and written again to the same text.
TEST(ReplayRecorderTest, EachEventIsOneLineAsTheReplayReadsIt) {
  struct Case {
    ReplayEvent event;
    const char* line;
  };
  ReplayEvent clock;
  clock.frame = 3;
  // This flag marks a clock reading; the kind is left at its default.
  clock.clock = true;
  clock.utcSeconds = 1767268800;
  clock.offsetSeconds = -18000;
  ReplayEvent down;
  down.frame = 7;
  // 0.1f is written with nine significant digits, enough to read the same float back.
  down.pos = {0.1f, 812.5f};
  down.finger = 2;
  ReplayEvent press;
  // Too large for 32 bits, so a frame number cut to that size would show here.
  press.frame = 9000000000;
  press.kind = InputEvent::Kind::Press;
  // The space is written as %20, because spaces separate the fields of a line.
  press.name = "Play Button";
  ReplayEvent screen;
  screen.frame = 12;
  screen.kind = InputEvent::Kind::Screen;
  screen.width = 390;
  screen.height = 844;
  ReplayEvent back;
  back.frame = 12;
  back.kind = InputEvent::Kind::Back;
  const Case cases[] = {  // in the order of their frames, as a recording has them
      {clock, "3 clock 1767268800 -18000\n"},
      {down, "7 down 0.100000001 812.5 2\n"},
      {screen, "12 screen 390 844\n"},
      {back, "12 back\n"},
      {press, "9000000000 press Play%20Button\n"},
  };
  Replay header;
  std::string text = header.HeaderText();
  for (const Case& c : cases) {
    EXPECT_EQ(Replay::EventLine(c.event), c.line);
    text += c.line;
  }
  std::string error;
  const auto parsed = Replay::Parse(text + Replay::EndLine(9000000001), error);
  ASSERT_TRUE(parsed) << error;
  ASSERT_EQ(parsed->events.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(Replay::EventLine(parsed->events[i]), cases[i].line);
}

TEST(ReplayRecorderTest, ASecondOfTouchesWrittenOutEachSecondAllocatesNothingOnceItHasRoom) {
  ReplayRecorder recorder{Replay{}};
  std::string written = recorder.text();
  // The header has been copied out, so the recorder's text now holds only what comes after it.
  recorder.Forget();
  // One second gives 8 events: a clock reading, six moves and a lift. Ten seconds therefore parse
  // to 80.
  auto second = [&](int64_t s) {
    recorder.SetFrame(s * 60);
    recorder.SampleClock(1767268800 + s, 0);
    for (int i = 0; i < 6; ++i) recorder.InputFed(Touch(InputEvent::Kind::Move, 120.25f + i, 640.5f - 3 * i, 0));
    recorder.InputFed(Touch(InputEvent::Kind::Up, 126.25f, 622.5f, 0));
    written += recorder.text();  // what the session writes to its file each second
    recorder.Forget();
  };
  // Room for 65536 characters up front, so that appending to this string is not counted as an
  // allocation.
  written.reserve(1 << 16);
  // The first second runs before the count and lets the recorder grow its buffer; Forget must then
  // keep that room.
  second(0);
  const uint64_t before = testsupport::AllocationCount();
  for (int64_t s = 1; s < 10; ++s) second(s);
  EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
  std::string error;
  // There is no end line here, and the text must still parse.
  const auto parsed = Replay::Parse(written, error);
  ASSERT_TRUE(parsed) << error;
  EXPECT_EQ(parsed->events.size(), 10u * 8);
  EXPECT_EQ(parsed->events.back().pos.y, 622.5f);
}

}  // namespace

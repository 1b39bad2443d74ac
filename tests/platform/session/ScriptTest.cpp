/*
 * Feeds text to Script::Parse and files to Script::Load, checking the commands that come out and
 * the exact wording of errors. Parse reports the line and the reason apart in a ScriptError, while
 * Load joins them behind the path in one message. A command's time may equal the one before it but
 * not go below it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>


#include "platform/session/Script.h"
#include "support/TempDir.h"

using platform::Script;
using platform::ScriptCommand;
using platform::ScriptError;
using Kind = ScriptCommand::Kind;
using Direction = ScriptCommand::Direction;

TEST(ScriptTest, ParsesEveryCommandSkippingCommentsAndBlanks) {
  const char* text =
      "# warm-up\n"
      "\n"
      "0 press Play\n"
      "  # indented comment\n"
      "0 press  main menu settings  \r\n"
      "1.5 tap 100 200.5\n"
      "2 swipe LEFT\n"
      "2 swipe up\n"
      "2.25 doubletap\n"
      "3 key back\n"
      "3 key Shift+Tab\n"
      "4 pause\n"
      "4 resume\n"
      "5 quit";
  ScriptError error;
  auto script = Script::Parse(text, error);
  ASSERT_TRUE(script) << error.line << ": " << error.reason;
  const auto& c = script->commands();
  ASSERT_EQ(c.size(), 11u);
  EXPECT_EQ(c[0].kind, Kind::Press);
  EXPECT_EQ(c[0].name, "Play");
  EXPECT_EQ(c[0].line, 3);
  // The extra space before the name and the spaces and carriage return after it are dropped.
  EXPECT_EQ(c[1].name, "main menu settings");  // the rest of the line, inner spaces kept
  EXPECT_EQ(c[2].kind, Kind::Tap);
  EXPECT_DOUBLE_EQ(c[2].seconds, 1.5);
  EXPECT_FLOAT_EQ(c[2].x, 100);
  EXPECT_FLOAT_EQ(c[2].y, 200.5f);
  // The script says LEFT: directions are read in either case.
  EXPECT_EQ(c[3].direction, Direction::Left);
  EXPECT_EQ(c[4].direction, Direction::Up);
  EXPECT_EQ(c[5].kind, Kind::DoubleTap);
  // "key back" has a kind of its own; other keys share Kind::Key and keep their name as written.
  EXPECT_EQ(c[6].kind, Kind::KeyBack);
  EXPECT_EQ(c[7].kind, Kind::Key);
  EXPECT_EQ(c[7].name, "Shift+Tab");
  EXPECT_EQ(c[8].kind, Kind::Pause);
  EXPECT_EQ(c[9].kind, Kind::Resume);
  EXPECT_EQ(c[10].kind, Kind::Quit);
  EXPECT_EQ(c[10].line, 14);
}

TEST(ScriptTest, MalformedLinesNameTheirLine) {
  struct Case {
    const char* text;
    int line;
    const char* reason;
  } cases[] = {
      {"abc quit", 1, "bad time 'abc' (seconds, e.g. 1.5)"},
      {"# c\n1x quit", 2, "bad time '1x' (seconds, e.g. 1.5)"},
      {"-1 quit", 1, "time -1 is negative"},
      {"2 quit\n1 quit", 2, "time 1 is before the previous command's 2"},
      {"1", 1, "missing command after the time"},
      {"1 jump", 1, "unknown command 'jump'"},
      {"1 press", 1, "press: missing button name"},
      {"1 tap 10", 1, "tap: needs X and Y"},
      {"1 tap 10 y", 1, "tap: bad number 'y'"},
      {"1 tap 10 20 30", 1, "tap: unexpected argument '30'"},
      {"1 swipe", 1, "swipe: missing direction (left, right, up or down)"},
      {"1 swipe sideways", 1, "swipe: bad direction 'sideways' (left, right, up or down)"},
      {"1 swipe up up", 1, "swipe: unexpected argument 'up'"},
      {"1 key a,b", 1, "key: not a key name 'a,b'"},
      {"1 key", 1, "key: missing key name (back, or a key as the keyboard names it: tab, enter, pad a)"},
      {"\n\n1 quit now", 3, "quit: unexpected argument 'now'"},
      {"1 doubletap 5", 1, "doubletap: unexpected argument '5'"},
      // Numbers a float or a run cannot hold, and input that must not reach a terminal as it is.
      {"1 tap 1e300 5", 1, "tap: X and Y must lie within -1e6..1e6 pixels"},
      {"1e12 quit", 1, "time 1e12 is past the longest run (1e9 s)"},
      {"1 jump\x1b[2J", 1, "unknown command 'jump\\x1b[2j'"},
  };
  // Reasons are compared whole, so rewording a message means changing its row too. The last row
  // shows two steps at once: the unknown command is put in lower case, J to j, and its escape byte
  // is spelled out as the four characters \x1b.
  for (const auto& c : cases) {
    ScriptError error;
    EXPECT_FALSE(Script::Parse(c.text, error)) << c.text;
    EXPECT_EQ(error.line, c.line) << c.text;
    EXPECT_EQ(error.reason, c.reason) << c.text;
  }
}

TEST(ScriptTest, LoadPrefixesFileAndLine) {
  testsupport::TempDir dir("vd-script");
  std::string path = dir.File("bad.txt");
  std::ofstream(path) << "0 quit\n# fine so far\n1 hop\n";

  std::string message;
  EXPECT_FALSE(Script::Load(path, message));
  EXPECT_EQ(message, path + ":3: unknown command 'hop'");

  std::string missing = dir.File("missing.txt");
  EXPECT_FALSE(Script::Load(missing, message));
  // Only the start is compared, which leaves room for more detail after it.
  EXPECT_EQ(message.rfind(missing + ": cannot read script", 0), 0u) << message;

  // On Linux a folder can be opened as a file stream and fails only when read, so checking the
  // opening alone would not catch it.
  EXPECT_FALSE(Script::Load(dir.path().string(), message));
  EXPECT_NE(message.find("cannot read script"), std::string::npos) << message;
}

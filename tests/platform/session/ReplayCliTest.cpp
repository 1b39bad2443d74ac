// End-to-end: a session recorded with --record plays back with --replay to the same summary and
// the same state digest, and a replay this build cannot play is refused in one line.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "support/CliRun.h"

using testsupport::CliResult;
using testsupport::CliSandbox;

namespace {

bool Has(const std::string& text, const std::string& needle) { return text.find(needle) != std::string::npos; }

// The last line of a run's stdout: its summary, ending in state=<hex> when recording or replaying.
std::string SummaryOf(const CliResult& r) {
  // Gives an empty string when the output does not end in such a line. Two empty summaries would
  // compare equal, so callers check that the recorded one is not empty before they compare.
  std::smatch m;
  static const std::regex kLine("[^\n]*state=[0-9a-f]{16}\n?$");
  return std::regex_search(r.out, m, kLine) ? m.str() : std::string();
}

// Saves go to rec.db in the sandbox, so a test that needs save data writes it there first. The
// summary is returned for the playback to be held against; a failed run is reported here, and the
// test goes on.
std::string Record(const CliSandbox& box, const std::string& replay, std::vector<std::string> more) {
  std::vector<std::string> args = {"--headless", "--prefs", box.Path("rec.db"), "--log", box.Path("rec.log"),
                                   "--record", replay};
  args.insert(args.end(), more.begin(), more.end());
  CliResult r = box.Run(args);
  EXPECT_EQ(r.exit, 0) << r.err;
  return SummaryOf(r);
}

// No --prefs is passed, as the replay brings its own save data. The whole result is returned, so
// that tests of refusals can read the exit code and the error as well.
CliResult Replay(const CliSandbox& box, const std::string& replay, std::vector<std::string> more = {}) {
  std::vector<std::string> args = {"--replay", replay, "--log", box.Path("play.log")};
  args.insert(args.end(), more.begin(), more.end());
  return box.Run(args);
}

}  // namespace

TEST(ReplayCliTest, AutopilotSessionsReplayToTheSameSummaryAndState) {
  // Each seed gets a sandbox of its own, so that coins or records saved by one session are not
  // there when the next one starts.
  for (const char* seed : {"1", "7", "20261224"}) {
    SCOPED_TRACE(seed);
    CliSandbox box;
    const std::string file = box.Path("run.replay");
    // 90 seconds at 60 frames each are the 5400 frames looked for in the log and on the replay's
    // end line.
    const std::string recorded = Record(box, file, {"--autopilot", "--quick-start", "--seed", seed, "--seconds", "90"});
    ASSERT_NE(recorded, "");
    EXPECT_TRUE(Has(recorded, "runs=")) << recorded;

    CliResult played = Replay(box, file);
    EXPECT_EQ(played.exit, 0) << played.err;
    EXPECT_EQ(SummaryOf(played), recorded);
    EXPECT_TRUE(Has(box.Read("play.log"), "end of --seconds after 5400 frames")) << "the replay runs as long as the session";

    // The replay is small: a seed, the settings, and the few events the shell fed.
    const std::string text = box.Read("run.replay");
    // 4096 bytes for 5400 frames is less than a byte a frame, so a format that wrote something for
    // every frame would fail here.
    EXPECT_LT(text.size(), 4096u) << text;
    // The line breaks on both sides make this a match of the whole line; without the last one,
    // seed 1 would also be found in a line for seed 11.
    EXPECT_TRUE(Has(text, "\nseed " + std::string(seed) + "\n")) << text;
    EXPECT_TRUE(Has(text, "\nend 5400\n")) << text;
  }
}

TEST(ReplayCliTest, ScriptedInputAndTheSaveDataItStartedFromReplay) {
  CliSandbox box;
  // Save data the session starts from: the replay carries it, so the player's file is not needed.
  ASSERT_EQ(box.Run({"prefs", "set", "TotalCoins", "int", "500", "--prefs", box.Path("rec.db")}).exit, 0);
  // Each line is a time in seconds and an action, so 2.5 stands for frame 150. The session has no
  // --seconds and ends at the quit.
  const std::string script = box.Write("s.txt",
                                       "1 tap 360 900\n2 swipe left\n2.5 swipe up\n3 doubletap\n4 pause\n4.5 resume\n"
                                       "5 key back\n6 press Play\n8 swipe right\n9 quit\n");
  const std::string file = box.Path("s.replay");
  const std::string recorded = Record(box, file, {"--script", script, "--seed", "3"});
  ASSERT_NE(recorded, "");
  const std::string text = box.Read("s.replay");
  // Taps and swipes are looked for as down, move and up, because the replay holds the pointer's
  // events and not the gestures' names. The other actions keep a line of their own.
  for (const char* line : {" down ", " move ", " up ", " pause\n", " resume\n", " back\n", " press Play\n", " quit\n",
                           "pref int TotalCoins 500\n"})
    EXPECT_TRUE(Has(text, line)) << line << " in\n" << text;

  // Removed before the playback, so the 500 coins can come only from the replay.
  std::filesystem::remove(box.Path("rec.db"));
  CliResult played = Replay(box, file);
  EXPECT_EQ(played.exit, 0) << played.err;
  EXPECT_EQ(SummaryOf(played), recorded);
  EXPECT_FALSE(std::filesystem::exists(box.Path("rec.db"))) << "a replay writes no save file";
}

TEST(ReplayCliTest, AReplayThisBuildCannotPlayIsRefusedInOneLine) {
  CliSandbox box;
  const std::string file = box.Path("ok.replay");
  ASSERT_NE(Record(box, file, {"--quick-start", "--seconds", "2"}), "");
  const std::string text = box.Read("ok.replay");

  // Changes the first match only. When the text to change is absent, the failure is reported here
  // with that text, which tells a change of the file format from a parser that accepts a bad file.
  auto edited = [&](const std::string& from, const std::string& to) {
    std::string t = text;
    const size_t at = t.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? t : t.replace(at, from.size(), to);
  };
  // "FILE:N: " for the Nth line after the "events" line.
  const size_t events = text.find("\nevents\n");
  ASSERT_NE(events, std::string::npos) << text;
  const auto eventsLine = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(events) + 1, '\n') + 1;
  // Counts events from 1. Only the end of the file name is matched, so the sandbox's path does not
  // matter.
  auto eventLine = [&](int n) { return ".replay:" + std::to_string(eventsLine + n) + ": "; };
  const std::string settings = box.Write("other.json", R"({"freeCoins": 1234})");
  struct Case {
    const char* name;
    std::string replay;
    std::vector<std::string> options;
    std::string error;
  };
  // Each case spoils one thing in a recording that is otherwise good. Putting "0.0.1-" before the
  // recorded version leaves a version this build cannot have, whatever its own is. With two events
  // put in, 100 then 5, the error must name the second. "end 120" is there to be replaced because
  // the recording lasts two seconds.
  const Case cases[] = {
      {"other version", edited("\ngame ", "\ngame 0.0.1-"), {}, "cannot play back: recorded by game version 0.0.1-"},
      {"other settings", text, {"--settings", settings}, "cannot play back: recorded with other settings (digest "},
      {"other format", edited("replay 1\n", "replay 99\n"), {}, ":1: replay format 99, this game reads format 1"},
      {"not a replay", "0.5 quit\n", {}, ":1: not a Vantrel Dash replay"},
      // Bad events go first: what the recording holds after them (a clock reading whenever the wall
      // clock's second turned) must not be what the parser meets first.
      {"bad event", edited("\nevents\n", "\nevents\n0 wave 1 2\n"), {}, eventLine(1) + "unknown event 'wave'"},
      {"frames backwards", edited("\nevents\n", "\nevents\n100 back\n5 back\n"), {}, eventLine(2) + "frames go backwards"},
      {"bad position", edited("\nevents\n", "\nevents\n0 down 1 nan 0\n"), {}, eventLine(1) + "bad down event"},
      {"endless end", edited("\nend 120\n", "\nend 999999999999999\n"), {}, "is past the longest run"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> options = c.options;
    CliResult r = Replay(box, box.Write("case.replay", c.replay), options);
    // A refusal is exit code 2, one line on stderr and nothing on stdout, so no run was played and
    // summed up before the fault was found.
    EXPECT_EQ(r.exit, 2);
    EXPECT_TRUE(Has(r.err, c.error)) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.out, "");
  }
  // The same file with the settings it was recorded with plays.
  EXPECT_EQ(Replay(box, file).exit, 0);
}

TEST(ReplayCliTest, ASessionCutShortPlaysBackToItsLastEvent) {
  CliSandbox box;
  const std::string file = box.Path("cut.replay");
  const std::string script = box.Write("s.txt", "1 swipe left\n2 quit\n");
  ASSERT_NE(Record(box, file, {"--script", script, "--quick-start"}), "");
  std::string text = box.Read("cut.replay");
  // The end line is the last one, so erasing from the last "end " to the end of the text takes
  // away that line alone.
  text.erase(text.rfind("end "));  // as if the game had crashed before its last line
  CliResult r = Replay(box, box.Write("cut2.replay", text));
  EXPECT_EQ(r.exit, 0) << r.err;
  // The quit at 2 seconds is frame 120. With no end line to go by, the playback must stop at that
  // event.
  EXPECT_TRUE(Has(box.Read("play.log"), "quit requested after 120 frames")) << box.Read("play.log");
}

TEST(ReplayCliTest, ARecordedRunsLinkPlaysToTheSameSummaryAndState) {
  CliSandbox box;
  ASSERT_EQ(box.Run({"prefs", "set", "TotalCoins", "int", "500", "--prefs", box.Path("rec.db")}).exit, 0);
  const std::string script = box.Write("s.txt", "1 swipe left\n1.5 swipe up\n2 doubletap\n3 swipe right\n");
  const std::string file = box.Path("run.replay");
  const std::string recorded = Record(box, file, {"--script", script, "--quick-start", "--seed", "11", "--seconds", "8"});
  ASSERT_NE(recorded, "");

  CliResult link = box.Run({"replay", "link", file});
  ASSERT_EQ(link.exit, 0) << link.err;
  // A search backwards from position 0 can match only at the start, so this checks that the output
  // begins with the address.
  EXPECT_EQ(link.out.rfind("https://vantreldash.example/play/#replay=", 0), 0u) << link.out;
  EXPECT_EQ(std::count(link.out.begin(), link.out.end(), '\n'), 1);
  // Takes off the line break, which is not part of the link.
  const std::string url = link.out.substr(0, link.out.size() - 1);
  CliResult played = box.Run({"--replay-link", url, "--log", box.Path("link.log")});
  EXPECT_EQ(played.exit, 0) << played.err;
  EXPECT_EQ(SummaryOf(played), recorded);
  // The link and the file are two forms of one recording, so both must give the summary of the
  // session itself.
  EXPECT_EQ(SummaryOf(Replay(box, file)), recorded);

  // Refused in one line: cut, from other settings, a file that is no replay, no file at all.
  const std::string settings = box.Write("other.json", R"({"freeCoins": 1234})");
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const Case cases[] = {
      {{"--replay-link", url.substr(0, url.size() - 5)}, "--replay-link: This link is cut short or was changed"},
      {{"--replay-link", url, "--settings", settings}, "--replay-link: This run was played with other game settings"},
      {{"--replay-link", "https://vantreldash.example/play/"}, "does not hold a Vantrel Dash run."},
      {{"replay", "link", script}, ":1: not a Vantrel Dash replay"},
      {{"replay", "link", box.Path("missing.replay")}, "cannot read the replay"},
      {{"replay", "show", file}, "usage: vantrel-dash replay link FILE"},
  };
  for (const Case& c : cases) {
    // Uses two arguments, so every case needs at least that many.
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    CliResult r = box.Run(c.args);
    EXPECT_EQ(r.exit, 2);
    EXPECT_TRUE(Has(r.err, c.error)) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

TEST(ReplayCliTest, TheKeyThatFinishesARemapIsRecordedAndPlaysBackToTheSameState) {
  CliSandbox box;
  // ConsentValue is set to 2 and GDRPEnable to 1, told apart by their first letter. They go into
  // rec.db because Record starts from that file.
  for (const char* pref : {"ConsentValue", "GDRPEnable"})  // past the data-use questions
    ASSERT_EQ(box.Run({"prefs", "set", pref, "int", pref[0] == 'C' ? "2" : "1", "--prefs", box.Path("rec.db")}).exit,
              0);
  // The launch ad closed, then the Keys page: the jump moves to J, and J jumps in the run.
  const std::string script = box.Write("remap.txt",
                                       "10 key back\n11 press MenuBtnCallBack\n12 press SettingsBtnCallBack\n"
                                       "13 press Page2\n14 press KeyUp\n15 key j\n16 key back\n"
                                       "17 press PlayButtonClicked\n18 press NoButton\n20 press AdCloseButton\n"
                                       "22 key j\n");
  const std::string file = box.Path("remap.replay");
  const std::string recorded = Record(box, file, {"--script", script, "--seed", "3", "--seconds", "24"});
  ASSERT_NE(recorded, "");
  EXPECT_TRUE(Has(box.Read("rec.log"), "Keys: Up is now 'j'"));
  const std::string text = box.Read("remap.replay");
  // 15 seconds are frame 900. The key that answers the Keys page is stored by name, since it sets
  // a binding; at 22 seconds, frame 1320, the same key is stored as the pointer going down, the
  // start of the gesture it now stands for.
  EXPECT_TRUE(Has(text, "\n900 remap-key j\n")) << text;
  EXPECT_TRUE(Has(text, "\n1320 down ")) << "J jumps\n" << text;

  CliResult played = Replay(box, file);
  EXPECT_EQ(played.exit, 0) << played.err;
  EXPECT_EQ(SummaryOf(played), recorded);
  // The playback has to make the change of key again by itself, so its log must show the same line
  // as the recording's.
  EXPECT_TRUE(Has(box.Read("play.log"), "Keys: Up is now 'j'"));

  // The link carries it too.
  CliResult link = box.Run({"replay", "link", file});
  ASSERT_EQ(link.exit, 0) << link.err;
  const std::string url = link.out.substr(0, link.out.find('\n'));
  CliResult linked = box.Run({"--replay-link", url, "--log", box.Path("link.log")});
  EXPECT_EQ(linked.exit, 0) << linked.err;
  // The remap event must survive being packed into the link, or the linked run would end in
  // another state.
  EXPECT_EQ(SummaryOf(linked), recorded);
}

// Remote configuration from a shipped file: fetch, activate, the cache in the save data, bad sources.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "game/ads/RemoteValues.h"
#include "platform/services/FileRemoteConfig.h"
#include "support/TempDir.h"

namespace {

// The prefs and the clock live as long as the test, while the config and the world are made anew
// by each start. Calling StartAndInitialise twice therefore acts as a restart of the game with its
// save data kept.
class FileRemoteConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    source = dir.File("remote.json");
  }

  void WriteSource(const std::string& text) { std::ofstream(source, std::ios::binary) << text; }

  // One start of the game that confirms the privacy popup: defaults, fetch, activate.
  void StartAndInitialise(size_t maxBytes = 1024) {
    // The old world goes first, because its services still point to the config that the next line
    // replaces and destroys.
    world.reset();
    config = std::make_unique<platform::FileRemoteConfig>(source, prefs, clock, nullptr, maxBytes);
    // Services holds a plain pointer and the fixture keeps ownership, so it has to be set again
    // after every new config.
    services.remoteConfig = config.get();
    eng::WorldConfig wc{.clock = &clock, .services = &services};
    world = std::make_unique<eng::World>(wc);
    RemoteValues::Instance()->Initialize();
  }

  static int64_t ShowBanner() { return RemoteValues::Instance()->getRemoteValue("ShowBanner").AsLong(); }

  testsupport::TempDir dir{"vd-remote"};
  std::string source;
  eng::Prefs prefs;
  eng::ManualClock clock;
  eng::Services services;
  std::unique_ptr<platform::FileRemoteConfig> config;
  // Declared last and so destroyed first, while the config, services, clock and prefs it was given
  // still exist.
  std::unique_ptr<eng::World> world;
};

TEST_F(FileRemoteConfigTest, FetchedValuesAreActivatedAndReadAsTextWholeOrRealNumbers) {
  // The default for ShowBanner is 1, so reading 0 proves that the value came from the file.
  WriteSource(R"({"ShowBanner": 0, "AdDelay": 12.5, "Greeting": "hi"})");
  StartAndInitialise();
  EXPECT_EQ(ShowBanner(), 0);
  EXPECT_DOUBLE_EQ(RemoteValues::Instance()->getRemoteValue("AdDelay").AsDouble(), 12.5);
  EXPECT_EQ(RemoteValues::Instance()->getRemoteValue("Greeting").AsString(), "hi");
  EXPECT_EQ(RemoteValues::Instance()->getRemoteValue("Missing").AsLong(), 0);
}

TEST_F(FileRemoteConfigTest, ABadSourceLeavesTheDefaultsWithALogLine) {
  struct Case {
    const char* text;  // nullptr: no file at all, or a FIFO with `fifo`
    const char* why;
    bool fifo = false;
  };
  // Kept in a named string because the table below stores only its c_str() pointer, which must
  // stay valid through the loop.
  const std::string deep = std::string(70000, '[') + std::string(70000, ']');
  const Case cases[] = {{"{\"ShowBanner\": ", "not valid JSON"},
                        {"[1, 2]", "must hold a JSON object"},
                        {nullptr, "cannot read"},
                        {"{\"ShowBanner\": 0, \"Pad\": \"" "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\"}", "larger than"},
                        {"{\n\"ShowBanner\": 1e400}", "remote.json:2: not valid JSON: number overflow"},
                        {deep.c_str(), "nested deeper than 64 levels"},
                        {nullptr, "not a regular file (a FIFO)", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // Clears what the previous case left: the cases without text need the path to be absent, and
    // mkfifo fails on a path that exists.
    std::filesystem::remove(source);
    if (c.text) WriteSource(c.text);
    if (c.fifo) {
      ASSERT_EQ(::mkfifo(source.c_str(), 0600), 0);  // no writer: a blocking read would wait forever
    }
    eng::LogCapture log;
    // The limit of 40 bytes lets the short texts through and stops the padded one. The nested text
    // is 140000 bytes long, so it gets 200000 to pass the size check and reach the depth check.
    // Testing c.text first keeps string_view away from a null pointer.
    StartAndInitialise(/*maxBytes=*/c.text && std::string_view(c.text).size() > 1000 ? 200000 : 40);
    // All the cases share one set of prefs, so this also shows that no failed fetch stored a value
    // for the next start.
    EXPECT_EQ(ShowBanner(), 1) << "the default";
    EXPECT_TRUE(log.Contains(c.why));
  }
}

TEST_F(FileRemoteConfigTest, ALaterStartWithinTheCacheAgeIsServedWithoutReadingTheSource) {
  WriteSource(R"({"ShowBanner": 0})");
  StartAndInitialise();
  // With the file gone, a start can get 0 only from the values kept in the prefs.
  std::filesystem::remove(source);
  clock.Advance(4 * 3600);
  {
    eng::LogCapture log;
    StartAndInitialise();
    EXPECT_EQ(ShowBanner(), 0);
    EXPECT_TRUE(log.Contains("using values fetched 14400 s ago"));
  }
  // Four hours plus two make six, past the five-hour limit, so the cache no longer spares the
  // fetch.
  clock.Advance(2 * 3600);  // older than five hours: fetched again, and the source is gone
  eng::LogCapture log;
  StartAndInitialise();
  EXPECT_TRUE(log.Contains("cannot read"));
  EXPECT_EQ(ShowBanner(), 0) << "earlier activated values stay in force";
}

TEST_F(FileRemoteConfigTest, AStartWithoutInitialisingReadsWhatEarlierRunsActivated) {
  WriteSource(R"({"ShowBanner": 0})");
  StartAndInitialise();
  // This config never fetches or activates; it reads the value through the prefs it shares with
  // the earlier start.
  platform::FileRemoteConfig later(source, prefs, clock, nullptr);
  EXPECT_EQ(later.GetValue("ShowBanner").AsLong(), 0);
  platform::FileRemoteConfig fresh(source, *std::make_unique<eng::Prefs>(), clock, nullptr);
  EXPECT_FALSE(fresh.GetValue("ShowBanner").known);
}

}  // namespace

namespace {

// Remote text read as a whole number: written out and in range, else the caller's fallback.
TEST(RemoteValueTest, OnlyAWholeNumberInRangeReadsAsOne) {
  // The fallback is 7, a number none of the valid texts hold, so a 7 shows that the text was
  // refused. A fraction, trailing letters, a leading space and a value too big for 64 bits are
  // refused outright rather than cut to the part that parses.
  const struct {
    const char* text;
    int64_t expected;
  } cases[] = {{"1", 1},     {"-3", -3},    {"0", 0},    {"1e300", 7}, {"inf", 7}, {"1.9", 7}, {"1abc", 7},
               {" 1", 7},    {"99999999999999999999", 7}, {"", 0}};
  for (const auto& c : cases) EXPECT_EQ((eng::RemoteValue{c.text, true}.AsLong(7)), c.expected) << "'" << c.text << "'";
}

}  // namespace

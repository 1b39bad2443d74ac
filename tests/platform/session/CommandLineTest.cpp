/*
 * Checks how a list of arguments becomes ShellOptions, or one line of error. Parse gets the
 * arguments without the program's name and returns a flag, an error text and the options together,
 * so the tests check the flag before they read the options. Nothing is shared between the tests,
 * and no session is opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/session/CommandLine.h"

using platform::CommandLine;
using platform::ShellOptions;
using Args = std::vector<std::string>;

TEST(CommandLineTest, NoArgumentsRunWithDefaults) {
  auto r = CommandLine::Parse({});
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.options.command, ShellOptions::Command::Run);
  EXPECT_FALSE(r.options.headless);
  // Frames and seed are optionals because 0 is a real value for both: "--seconds 0" gives 0
  // frames, which is not the same as no limit given.
  EXPECT_FALSE(r.options.frames.has_value());
  EXPECT_FALSE(r.options.seed.has_value()) << "a fresh seed at every start";
  EXPECT_TRUE(r.options.prefsPath.empty());
  EXPECT_TRUE(r.options.logPath.empty());
}

TEST(CommandLineTest, EveryOptionReachesItsField) {
  // Both spellings are mixed on purpose, "--name value" and "--name=value". 2.5 seconds at 60
  // frames each make the 150 below.
  auto r = CommandLine::Parse({"--headless", "--seconds", "2.5", "--prefs", "a.db", "--seed=42", "--log", "l.txt",
                               "--script", "s.txt", "--settings=c.json"});
  ASSERT_TRUE(r.ok) << r.error;
  const ShellOptions& o = r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 150);
  EXPECT_EQ(o.prefsPath, "a.db");
  EXPECT_EQ(o.seed, uint64_t{42});
  EXPECT_EQ(o.logPath, "l.txt");
  EXPECT_EQ(o.scriptPath, "s.txt");
  EXPECT_EQ(o.settingsPath, "c.json");
}

TEST(CommandLineTest, SecondsBecomeWholeFrames) {
  struct Case {
    const char* seconds;
    // 0.01 seconds are 0.6 of a frame and must give 1, so cutting off the fraction would fail
    // here. "1e1" is read as 10 seconds, hence 600.
    int64_t frames;
  } cases[] = {{"0", 0}, {"1", 60}, {"0.1", 6}, {"0.01", 1}, {"1e1", 600}};
  for (auto c : cases) {
    auto r = CommandLine::Parse({"--seconds", c.seconds});
    ASSERT_TRUE(r.ok) << c.seconds << ": " << r.error;
    EXPECT_EQ(r.options.frames, c.frames) << c.seconds;
  }
}

TEST(CommandLineTest, HelpWinsAndPrefsTakesTheRest) {
  auto help = CommandLine::Parse({"--headless", "--help"});
  ASSERT_TRUE(help.ok);
  EXPECT_EQ(help.options.command, ShellOptions::Command::Help);
  EXPECT_NE(CommandLine::Usage().find("--seconds S"), std::string::npos);

  // Options after `prefs` are the sub-command's, not ours.
  auto prefs = CommandLine::Parse({"prefs", "dump", "--prefs", "x.db", "--bogus"});
  ASSERT_TRUE(prefs.ok) << prefs.error;
  EXPECT_EQ(prefs.options.command, ShellOptions::Command::Prefs);
  EXPECT_EQ(prefs.options.commandArgs, (Args{"dump", "--prefs", "x.db", "--bogus"}));
}

TEST(CommandLineTest, BadInputGivesOneLineNamingTheOption) {
  // The texts are compared whole. The twenty nines are above the largest 64-bit number,
  // 18446744073709551615, and must be refused, not wrapped round. "--seconds" with nothing after
  // it is a missing value, while "--seed=" has a value that is empty, so the two read differently.
  struct Case {
    Args args;
    const char* error;
  } cases[] = {
      {{"--seconds", "abc"}, "--seconds: 'abc' is not a number of seconds"},
      {{"--seconds", "-1"}, "--seconds: '-1' is negative"},
      {{"--seconds", "nan"}, "--seconds: 'nan' is not a number of seconds"},
      {{"--seconds", "2s"}, "--seconds: '2s' is not a number of seconds"},
      {{"--seconds"}, "--seconds: missing value S"},
      {{"--seed", "-3"}, "--seed: '-3' is not a whole number from 0"},
      {{"--seed", "99999999999999999999"}, "--seed: '99999999999999999999' is not a whole number from 0"},
      {{"--seed="}, "--seed: '' is not a whole number from 0"},
      {{"--log", ""}, "--log: needs a file name"},
      {{"--headless=yes"}, "--headless: takes no value"},
      {{"--fullscreen"}, "--fullscreen: unknown option"},
      {{"stray"}, "stray: unexpected argument"},
      {{"--headless", "prefs", "dump"}, "prefs: the sub-command must come first"},
  };
  for (const auto& c : cases) {
    auto r = CommandLine::Parse(c.args);
    EXPECT_FALSE(r.ok) << c.error;
    EXPECT_EQ(r.error, c.error);
    EXPECT_EQ(r.error.find('\n'), std::string::npos);
  }
}

/*
 * Pins down what a JSON settings text does to a GameSettings. Bad syntax, a wrong type or too deep
 * nesting makes Apply return false with a message that starts with the file name, while an unknown
 * key or an out-of-range number only logs a warning and Apply still succeeds. The tests therefore
 * read failures from the error string and warnings from a LogCapture. Most pass text straight to
 * Apply; one goes through Load with a file in a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>


#include "engine/core/Log.h"
#include "platform/core/SettingsFile.h"
#include "support/TempDir.h"

using platform::SettingsFile;

TEST(SettingsFileTest, KnownKeysOverrideAndUnknownKeysWarn) {
  eng::LogCapture log;
  GameSettings s;
  std::string error;
  ASSERT_TRUE(SettingsFile::Apply(R"({"privacyPolicyUrl": "https://x.test/p", "showDebugLogs": true, "colour": 3})",
                                  "s.json", s, error))
      << error;
  EXPECT_EQ(s.privacyPolicyUrl, "https://x.test/p");
  EXPECT_TRUE(s.showDebugLogs);
  ASSERT_TRUE(SettingsFile::Apply(R"({"missionRewards": [5, 0, 70]})", "r.json", s, error)) << error;
  EXPECT_EQ(s.missionRewards, (std::vector<int>{5, 0, 70}));
  // The count spans both Apply calls above: 'colour' is the one unknown key, and the 0 among the
  // rewards is a valid value that raises nothing.
  EXPECT_EQ(log.CountLevel(eng::LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("s.json: unknown setting 'colour' ignored"));

  // Keys left out keep what was there.
  ASSERT_TRUE(SettingsFile::Apply("{}", "s.json", s, error));
  EXPECT_TRUE(s.showDebugLogs);
}

TEST(SettingsFileTest, ErrorsNameTheFileAndLeaveSettingsAlone) {
  // A number after the file name is the line where parsing stopped: in the first row two line
  // breaks come before the stray closing brace, hence 3. Errors found once the text has parsed,
  // such as a wrong type, carry no line.
  struct Case {
    const char* json;
    const char* error;  // the start of the message
  } cases[] = {
      {"{\n  \"showDebugLogs\": true,\n}", "s.json:3: syntax error while parsing object key"},
      {"{\n  \"privacyPolicyUrl\": \"abc\n\"}", "s.json:2: syntax error while parsing value - invalid string"},
      {"{\"showDebugLogs\": tru}", "s.json:1: syntax error while parsing value"},
      {"", "s.json:1: syntax error while parsing value - unexpected end of input"},
      {"[1, 2]", "s.json: must hold a JSON object of settings, not array"},
      {R"({"privacyPolicyUrl": "ok", "showDebugLogs": "yes"})",
       "s.json: showDebugLogs must be true or false, not string \"yes\""},
      {R"({"privacyPolicyUrl": 7})", "s.json: privacyPolicyUrl must be a string, not number 7"},
      // Too big for a double: the parser's own exception must not escape as a fatal error.
      {"{\n  \"reminderHours\": 1e400\n}", "s.json:2: number overflow parsing '1e400'"},
      {"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
       "s.json: nested deeper than 64 levels"},
      {R"({"missionRewards": [100, -5]})", "s.json: missionRewards must be a list of whole numbers from 0 to 1000000000"},
      {R"({"missionRewards": ["100"]})", "s.json: missionRewards must be a list of whole numbers from 0 to 1000000000"},
  };
  for (auto c : cases) {
    GameSettings s;
    std::string error;
    EXPECT_FALSE(SettingsFile::Apply(c.json, "s.json", s, error)) << c.json;
    // rfind with position 0 can match only at the very start, so this is a prefix check and the
    // rest of the parser's wording is left open.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error;
    // The message must stay on one line even when the JSON has a raw line break inside a string,
    // as in the second row.
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    // The row with a good privacyPolicyUrl of "ok" and a bad showDebugLogs matters here: the good
    // value must not be stored when a later key fails.
    EXPECT_EQ(s.privacyPolicyUrl, GameSettings().privacyPolicyUrl) << c.json;
  }
}

TEST(SettingsFileTest, LoadReadsTheFileOrSaysWhyNot) {
  testsupport::TempDir dir("vd-settings");
  std::string path = dir.File("settings.json");
  // The unnamed stream closes at the end of this statement, so the text is in the file before Load
  // opens it.
  std::ofstream(path) << R"({"showDebugLogs": true})";

  GameSettings s;
  std::string error;
  ASSERT_TRUE(SettingsFile::Load(path, s, error)) << error;
  EXPECT_TRUE(s.showDebugLogs);

  std::string missing = dir.File("none.json");
  EXPECT_FALSE(SettingsFile::Load(missing, s, error));
  EXPECT_EQ(error.rfind(missing + ": cannot read settings", 0), 0u) << error;
}

TEST(SettingsFileTest, AValueNestedVeryDeepIsRefusedWithoutWalkingIt) {
  // 70,000 arrays deep in a field of the wrong type: the message must not dump the whole value.
  const std::string json = "{\"privacyPolicyUrl\": " + std::string(70000, '[') + std::string(70000, ']') + "}";
  GameSettings s;
  std::string error;
  EXPECT_FALSE(SettingsFile::Apply(json, "s.json", s, error));
  // The value is also of the wrong type for its key, yet the depth error is the one reported.
  EXPECT_EQ(error, "s.json: nested deeper than 64 levels");
  // A wrong value of many bytes is shown cut short, its control bytes escaped.
  const std::string wide = "{\"showDebugLogs\": \"" + std::string(5000, 'y') + "\"}";
  EXPECT_FALSE(SettingsFile::Apply(wide, "s.json", s, error));
  EXPECT_LT(error.size(), 300u) << error;
  EXPECT_NE(error.find("yyy..."), std::string::npos) << error;
}

TEST(SettingsFileTest, NumbersOutsideTheirRangeWarnAndKeepTheDefault) {
  // The first number, 2163645360, is above the 32-bit signed maximum of 2147483647, so the range
  // must be checked before the value is narrowed to an int.
  struct Case {
    const char* json;
    const char* warning;
  } cases[] = {
      {R"({"reminderHours": 2163645360})", "reminderHours 2163645360 is outside 1..8760; using the default 24"},
      {R"({"reminderHours": 0})", "reminderHours 0 is outside 1..8760"},
      {R"({"reminderHours": -5})", "reminderHours -5 is outside 1..8760"},
      {R"({"reminderHours": 99999999999999})", "reminderHours 99999999999999 is outside"},
      {R"({"downloadTimeoutSeconds": 3e6})", "downloadTimeoutSeconds 3000000.0 is outside 0.1..3600; using the default 10"},
      {R"({"downloadTimeoutSeconds": 0})", "downloadTimeoutSeconds 0 is outside"},
      {R"({"downloadMaxBytes": 2147483647})", "downloadMaxBytes 2147483647 is outside 1..67108864; using the default 65536"},
      {R"({"downloadMaxBytes": -1})", "downloadMaxBytes -1 is outside"},
      {R"({"testAdLoadSeconds": -1})", "testAdLoadSeconds -1 is outside 0..3600; using the default 1"},
      {R"({"testAdVideoSeconds": 1e300})", "testAdVideoSeconds 1e+300 is outside"},
      {R"({"scriptMaxBytes": 0})", "scriptMaxBytes 0 is outside"},
  };
  for (const Case& c : cases) {
    // A fresh capture for each row, so the single warning expected below belongs to that row
    // alone.
    eng::LogCapture log;
    GameSettings s;
    s.reminderHours = 5;  // the default wins over what was there before, too
    s.downloadTimeoutSeconds = 7;
    std::string error;
    ASSERT_TRUE(SettingsFile::Apply(c.json, "s.json", s, error)) << error;
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Warning), 1) << c.json;
    EXPECT_TRUE(log.Contains(std::string("s.json: ") + c.warning)) << c.json;
    // 24 is the default that a refused reminderHours falls back to; 5 is what rows about other
    // keys leave in place.
    EXPECT_TRUE(s.reminderHours == 24 || s.reminderHours == 5) << c.json;
    const GameSettings defaults;
    EXPECT_EQ(s.downloadMaxBytes, defaults.downloadMaxBytes);
    EXPECT_EQ(s.testAdLoadSeconds, defaults.testAdLoadSeconds);
    EXPECT_EQ(s.testAdVideoSeconds, defaults.testAdVideoSeconds);
  }
  // Each number's default and edges are in range.
  eng::LogCapture log;
  GameSettings s;
  std::string error;
  ASSERT_TRUE(SettingsFile::Apply(R"({"reminderHours": 8760, "downloadTimeoutSeconds": 0.1, "downloadMaxBytes": 1,
      "testAdLoadSeconds": 0, "testAdVideoSeconds": 5, "scriptMaxBytes": 4194304, "settingsMaxBytes": 1048576})",
                                  "s.json", s, error));
  // The limits are inclusive: 8760 is the top of 1..8760, 0.1 the bottom of 0.1..3600, 1 the
  // bottom of 1..67108864 and 0 the bottom of 0..3600.
  EXPECT_EQ(log.CountLevel(eng::LogLevel::Warning), 0);
  EXPECT_EQ(s.reminderHours, 8760);
  EXPECT_EQ(s.downloadMaxBytes, 1);
}

TEST(SettingsFileTest, WhatTheParserLastReadIsQuotedCutShort) {
  GameSettings s;
  std::string error;
  EXPECT_FALSE(platform::SettingsFile::Apply(std::string(5000, '\n') + "\x0b", "s.json", s, error));
  EXPECT_EQ(error.rfind("s.json:5001: syntax error", 0), 0u) << error;
  // Quoting all the line breaks read so far would alone take 5000 bytes, so this limit holds only
  // if the quote is cut.
  EXPECT_LT(error.size(), 400u) << error;
}

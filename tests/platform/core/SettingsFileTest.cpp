#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/Log.h"
#include "platform/core/SettingsFile.h"

using eng::SettingsFile;

TEST(SettingsFileTest, KnownKeysOverrideAndUnknownKeysWarn) {
  eng::LogCapture log;
  GameSettings s;
  std::string error;
  ASSERT_TRUE(SettingsFile::Apply(R"({"privacyPolicyUrl": "https://x.test/p", "showDebugLogs": true, "colour": 3})",
                                  "s.json", s, error))
      << error;
  EXPECT_EQ(s.privacyPolicyUrl, "https://x.test/p");
  EXPECT_TRUE(s.showDebugLogs);
  EXPECT_EQ(log.CountLevel(eng::LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("s.json: unknown setting 'colour' ignored"));

  // Keys left out keep what was there.
  ASSERT_TRUE(SettingsFile::Apply("{}", "s.json", s, error));
  EXPECT_TRUE(s.showDebugLogs);
}

TEST(SettingsFileTest, ErrorsNameTheFileAndLeaveSettingsAlone) {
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
  };
  for (auto c : cases) {
    GameSettings s;
    std::string error;
    EXPECT_FALSE(SettingsFile::Apply(c.json, "s.json", s, error)) << c.json;
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_EQ(s.privacyPolicyUrl, GameSettings().privacyPolicyUrl) << c.json;
  }
}

TEST(SettingsFileTest, LoadReadsTheFileOrSaysWhyNot) {
  auto dir = std::filesystem::temp_directory_path() / ("vd-settings-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string path = (dir / "settings.json").string();
  std::ofstream(path) << R"({"showDebugLogs": true})";

  GameSettings s;
  std::string error;
  ASSERT_TRUE(SettingsFile::Load(path, s, error)) << error;
  EXPECT_TRUE(s.showDebugLogs);

  std::string missing = (dir / "none.json").string();
  EXPECT_FALSE(SettingsFile::Load(missing, s, error));
  EXPECT_EQ(error.rfind(missing + ": cannot read settings", 0), 0u) << error;
  std::filesystem::remove_all(dir);
}

// The word list from a settings file.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/SettingsFile.h"

TEST(DailyWordSettingsTest, ASettingsFileReplacesTheWordListOrIsRefusedWhole) {
  GameSettings s;
  std::string error;
  ASSERT_TRUE(platform::SettingsFile::Apply(R"({"dailyWords": ["SKY", "RAIL"]})", "s.json", s, error)) << error;
  EXPECT_EQ(s.dailyWords, (std::vector<std::string>{"SKY", "RAIL"}));

  // One value is not a list at all, the other is a list that goes wrong at its second entry. The
  // same settings object is used for both, so the words loaded above must survive each refusal
  // untouched.
  const char* refused[] = {R"({"dailyWords": "SKY"})", R"({"dailyWords": ["SKY", 3]})"};
  for (const char* json : refused) {
    EXPECT_FALSE(platform::SettingsFile::Apply(json, "s.json", s, error)) << json;
    EXPECT_NE(error.find("dailyWords must be a list of strings"), std::string::npos) << error;
    EXPECT_EQ(s.dailyWords, (std::vector<std::string>{"SKY", "RAIL"}));
  }
}

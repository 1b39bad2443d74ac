#include "platform/core/SettingsFields.h"

#include <gtest/gtest.h>

// The digest a replay carries: any setting a run plays by changes it; what a shell sets for itself
// does not, so the desktop's runs play in the page.
TEST(SettingsFieldsTest, TheDigestFollowsWhatARunPlaysByAndNotTheShell) {
  const GameSettings defaults;
  const std::string digest = platform::SettingsDigest(defaults);
  GameSettings page = defaults;
  page.quitEndsProgram = false;
  page.privacyTextUrl = "privacy.txt";
  page.shareLinkPageUrl = "http://localhost:8080/";
  EXPECT_EQ(platform::SettingsDigest(page), digest);
  GameSettings other = defaults;
  other.testAdFill = "nofill";
  EXPECT_NE(platform::SettingsDigest(other), digest);
  other = defaults;
  other.revivePriceCap += 1;
  EXPECT_NE(platform::SettingsDigest(other), digest);
}

// What the desktop hands its URL opener: web and mail addresses as they are, the bare name of a
// file the game ships as that file, and nothing else.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/services/DesktopLinkOpener.h"
#include "support/TempDir.h"

using platform::DesktopLinkOpener;

namespace {

// The scheme alone doesn't decide: an https address with a line break in it is refused too. A bare
// file name isn't openable here, as it has to go through ShippedFile first.
TEST(DesktopLinkOpenerTest, WebAndMailAddressesOpenAsTheyAre) {
  const struct {
    const char* url;
    bool opens;
  } cases[] = {{"https://x.test/p", true}, {"http://x.test", true},    {"mailto:a@x.test", true},
               {"file:///etc/passwd", false}, {"javascript:alert(1)", false}, {"https://x.test/\nrm", false},
               {"privacy.txt", false}};
  for (const auto& c : cases) EXPECT_EQ(DesktopLinkOpener::IsOpenable(c.url), c.opens) << c.url;
}

TEST(DesktopLinkOpenerTest, TheBareNameOfAShippedFileOpensThatFileAndNothingElseDoes) {
  testsupport::TempDir dir;
  // The temporary stream closes at the end of the statement, so the file is on disk before any
  // name is looked up.
  std::ofstream(dir.File("privacy.txt")) << "policy";
  // A directory with a plausible file name shows that existing isn't enough: the name must belong
  // to a regular file.
  std::filesystem::create_directory(dir.File("folder.txt"));
  const std::string shipped = "file://" + std::filesystem::absolute(dir.File("privacy.txt")).string();
  const struct {
    const char* name;
    bool opens;
  } cases[] = {{"privacy.txt", true},  {"missing.txt", false},      {"../privacy.txt", false}, {"/etc/passwd", false},
               {".privacy.txt", false}, {"folder.txt", false},       {"sub/privacy.txt", false}, {"", false},
               {"privacy.txt;rm", false}, {"privacy.txt\n", false}};
  for (const auto& c : cases)
    EXPECT_EQ(DesktopLinkOpener::ShippedFile(c.name, dir.path().string()), c.opens ? shipped : "") << c.name;
  EXPECT_EQ(DesktopLinkOpener::ShippedFile("privacy.txt", ""), "") << "no shipped folder, nothing shipped";
}

}  // namespace

/*
 * Checks that ReadRegularFile returns a whole file within a size cap and turns down everything
 * else quickly, with a reason and without touching the caller's string. Real files, a FIFO, a
 * device and a folder are used, because the risk lies in how the system treats each of them on
 * open or read.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/RegularFile.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

class RegularFileTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the path is returned.
    std::ofstream((dir / name), std::ios::binary) << text;
    return (dir / name).string();
  }
  testsupport::TempDir tmp{"vd-regular"};
  const fs::path dir = tmp.path();
};

TEST_F(RegularFileTest, ReadsAWholeRegularFileUpToTheCap) {
  std::string out, reason;
  // Six bytes against a cap of six: the limit is inclusive, and the next test shows seven being
  // refused.
  ASSERT_TRUE(platform::ReadRegularFile(Write("a.txt", "hello\n"), 6, out, reason)) << reason;
  EXPECT_EQ(out, "hello\n");
  // `out` still holds the previous text, so an empty file has to clear it.
  ASSERT_TRUE(platform::ReadRegularFile(Write("empty", ""), 6, out, reason));
  EXPECT_EQ(out, "");
  // A cap far beyond the file costs nothing: the file is read in chunks, not into a cap-sized buffer.
  ASSERT_TRUE(platform::ReadRegularFile(Write("b.txt", std::string(40, 'x')), 2147483647u, out, reason));
  EXPECT_EQ(out.size(), 40u);
  EXPECT_LT(out.capacity(), 1u << 20);
}

TEST_F(RegularFileTest, RefusesAtOnceWhatIsNotARegularFileOrIsTooLarge) {
  const std::string fifo = (dir / "fifo").string();
  // Nobody writes to this FIFO, so a plain blocking open for reading would hang here.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string path;
    const char* reason;
  } cases[] = {
      {fifo, "it is not a regular file (a FIFO)"},
      {"/dev/zero", "it is not a regular file (a character device)"},
      {dir.string(), "it is a folder"},
      {Write("big", std::string(7, 'x')), "it is larger than 6 bytes"},
      {(dir / "missing").string(), "No such file or directory"},
  };
  for (const Case& c : cases) {
    // Preset so that a refusal which cleared or partly filled the output would show.
    std::string out = "kept", reason;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(platform::ReadRegularFile(c.path, 6, out, reason)) << c.path;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << c.path;
    EXPECT_EQ(reason, c.reason);
    EXPECT_EQ(out, "kept");
  }
}

}  // namespace

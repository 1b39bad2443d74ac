/*
 * Checks the log sink from the outside: an open sink receives what the static Log functions are
 * given, and the tests compare the exact bytes that reach the file or stream. Scope matters, since
 * a sink listens only while it lives; most tests therefore end it before reading. One reads while
 * the sink is open to prove that a warning does not wait in a buffer.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>


#include "engine/core/Log.h"
#include "platform/core/FileLogSink.h"
#include "support/AllocationCounter.h"
#include "support/TempDir.h"

using platform::FileLogSink;
using eng::Log;

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class FileLogSinkTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir{"vd-logsink"};
  std::string path = dir.File("log.txt");
};

}  // namespace

TEST_F(FileLogSinkTest, WritesEveryLevelOneLineEachAndStopsWhenGone) {
  // The old text is missing from the expected result, so opening must empty the file rather than
  // append to it.
  std::ofstream(path) << "left over from an earlier run\n";
  {
    std::string error;
    auto sink = FileLogSink::Open(path, {}, error);
    ASSERT_TRUE(sink) << error;
    Log::Info("hello");
    // The line break becomes a space, which keeps one message on one line of the log.
    Log::Warning("two\nlines");
    Log::Error("bad");
  }
  Log::Info("after the sink is gone");
  EXPECT_EQ(ReadAll(path), "info hello\nwarning two lines\nerror bad\n");
}

TEST_F(FileLogSinkTest, WarningsReachTheDiskAtOnce) {
  std::string error;
  auto sink = FileLogSink::Open(path, {}, error);
  ASSERT_TRUE(sink) << error;
  // The sink stays open here on purpose: ending it could write out held text and hide a missing
  // flush.
  Log::Warning("careful");
  // Read while the sink is still open, as after a kill.
  EXPECT_EQ(ReadAll(path), "warning careful\n");
}

TEST_F(FileLogSinkTest, UnwritablePathIsRefusedWithItsName) {
  std::string error;
  std::string bad = (dir.path() / "no-such-folder" / "log.txt").string();
  EXPECT_FALSE(FileLogSink::Open(bad, {}, error));
  // rfind with position 0 tests for a prefix, so the error has to begin with the path; what
  // follows is left free for the system's reason.
  EXPECT_EQ(error.rfind(bad + ": cannot open log file", 0), 0u) << error;
}

TEST_F(FileLogSinkTest, ConsoleStreamSkipsLinesBelowItsLevel) {
  std::FILE* stream = std::tmpfile();
  ASSERT_NE(stream, nullptr);
  {
    // This constructor takes a stream the test already holds, and the level is the lowest one that
    // gets through.
    FileLogSink sink(stream, eng::LogLevel::Warning);
    Log::Info("chatter");
    Log::Warning("careful");
    Log::Error("bad");
  }
  // The stream is still usable after the sink is gone, so the sink must not close it. Going back
  // to the start is also what allows reading after writing on the same stream.
  std::rewind(stream);
  char buf[256] = {};
  size_t n = std::fread(buf, 1, sizeof buf - 1, stream);
  std::fclose(stream);
  EXPECT_EQ(std::string(buf, n), "warning careful\nerror bad\n");
}

// A run logs as it goes ("Has Touched Ground" at each landing): a line no longer than one
// written before allocates nothing, and reads the same.
TEST_F(FileLogSinkTest, ALineAfterTheFirstAllocatesNothing) {
  std::string error;
  auto sink = FileLogSink::Open(path, {}, error);
  ASSERT_TRUE(sink) << error;
  Log::Info("Has Touched Ground");
  const uint64_t before = testsupport::ThreadAllocationCount();
  for (int i = 0; i < 3; ++i) Log::Info("Has Touched Ground");
  // This line is as long as the first one: "info Has Touched Ground" and "warning the second line"
  // both take 23 characters, so a buffer grown once is enough for either.
  Log::Warning("the second\nline");
  EXPECT_EQ(testsupport::ThreadAllocationCount() - before, 0u);
  sink.reset();
  EXPECT_EQ(ReadAll(path), "info Has Touched Ground\ninfo Has Touched Ground\ninfo Has Touched Ground\n"
                           "info Has Touched Ground\nwarning the second line\n");
}

// What a message carries from outside (a script's button name, a setting) is shown, not obeyed,
// and a huge one costs the log one capped line.
TEST_F(FileLogSinkTest, ControlBytesAreShownAndLongLinesAreCutAndMarked) {
  std::string error;
  auto sink = FileLogSink::Open(path, {}, error);
  ASSERT_TRUE(sink) << error;
  // The tab is expected back unchanged, while the other control bytes come out as \x and two hex
  // digits.
  Log::Error(std::string("press: '\x1b[2J\x07\tok\x7f'"));
  Log::Warning(std::string(1024 * 1024, 'x'));
  Log::Info(std::string(Log::kDefaultMaxLineBytes - 1, 'a') + "\xc3\xa9 tail");  // cut before the two-byte letter
  sink.reset();
  std::istringstream lines(ReadAll(path));
  std::string line;
  ASSERT_TRUE(std::getline(lines, line));
  EXPECT_EQ(line, "error press: '\\x1b[2J\\x07\tok\\x7f'");
  ASSERT_TRUE(std::getline(lines, line));
  EXPECT_EQ(line, "warning " + std::string(Log::kDefaultMaxLineBytes, 'x') + " [line cut: 1048576 bytes]");
  ASSERT_TRUE(std::getline(lines, line));
  // The message has 4095 + 2 + 5 = 4102 bytes against a cap of 4096. Cutting at the cap would
  // split the two-byte letter, so 4095 bytes are kept, and the note gives the full length before
  // the cut.
  EXPECT_EQ(line, "info " + std::string(Log::kDefaultMaxLineBytes - 1, 'a') + " [line cut: 4102 bytes]");
  EXPECT_FALSE(std::getline(lines, line));
}

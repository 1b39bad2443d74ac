/*
 * Checks which paths may be opened for output when a save file must be kept. OpenOutput gives a
 * descriptor, or -1 with a reason; OutputRefusal gives the reason alone, empty when there is no
 * objection. The tests try the save under several names, then things that are not regular files,
 * and last the ordinary files that have to work, comparing contents afterwards because a refusal
 * that came after truncation would already have destroyed data.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/OutputFile.h"
#include "support/TempDir.h"

using platform::OpenOutput;
using platform::OutputMode;
using platform::OutputRefusal;

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class OutputFileTest : public ::testing::Test {
 protected:
  void SetUp() override { std::ofstream(save, std::ios::binary) << "SQLite format 3 and the player's coins"; }
  testsupport::TempDir dir{"vd-output"};
  // Declared after `dir`, which its initializer uses; SetUp then writes the file.
  std::string save = dir.File("save.db");
};

}  // namespace

// Every way of naming the save (or a file SQLite keeps beside it) is refused before anything is
// opened, and the save keeps every byte.
TEST_F(OutputFileTest, TheSaveFileIsRefusedByAnyName) {
  // A hard link shares no part of its path with the save, so comparing names cannot catch it; the
  // files themselves have to be compared.
  fs::create_hard_link(save, dir.File("hard.db"));
  fs::create_symlink(save, dir.File("soft.db"));
  std::ofstream(save + "-wal") << "wal";
  const std::string cases[] = {save, dir.File("./save.db"), dir.File("hard.db"), dir.File("soft.db"), save + "-wal",
                               dir.File("sub/../save.db")};
  // The folder must exist for "sub/../save.db" to lead to the save, as the system looks up each
  // part of a path.
  fs::create_directories(dir.File("sub"));
  for (const std::string& path : cases) {
    SCOPED_TRACE(path);
    std::string reason;
    EXPECT_EQ(OpenOutput(path, {save}, OutputMode::Truncate, reason), -1);
    // The reason names the save itself, even when the path given was a link or the -wal file.
    EXPECT_NE(reason.find("it would write over '" + save), std::string::npos) << reason;
  }
  EXPECT_EQ(ReadAll(save), "SQLite format 3 and the player's coins");
  EXPECT_EQ(ReadAll(save + "-wal"), "wal");
}

// On a first start the log is opened before the save file exists: the name alone is enough.
TEST_F(OutputFileTest, ASaveFileNotMadeYetIsRefusedByName) {
  const std::string fresh = dir.File("fresh.db");
  EXPECT_NE(OutputRefusal(fresh, {fresh}), "");
  EXPECT_NE(OutputRefusal(fresh + "-journal", {fresh}), "");
  // Asking must not create the file either.
  EXPECT_FALSE(fs::exists(fresh));
}

TEST_F(OutputFileTest, FoldersAndFifosAreRefusedWithoutWaiting) {
  const std::string fifo = dir.File("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // With a reader attached, opening the FIFO for writing would succeed, so only a check of the
  // file's type can refuse it. O_NONBLOCK lets this open return although nobody writes.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);  // one with a reader too
  struct Case {
    std::string path;
    std::string reason;
  } cases[] = {{dir.path().string(), "it is a folder"}, {fifo, "it is not a regular file (a FIFO)"}};
  const auto start = std::chrono::steady_clock::now();
  for (const Case& c : cases) {
    std::string reason;
    EXPECT_EQ(OpenOutput(c.path, {save}, OutputMode::Truncate, reason), -1) << c.path;
    EXPECT_EQ(reason, c.reason);
  }
  ::close(reader);
  std::string reason;
  // Without a reader a plain open for writing would block until one came; the time limit below
  // covers this case too.
  EXPECT_EQ(OpenOutput(fifo, {}, OutputMode::Append, reason), -1) << "no reader now";
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST_F(OutputFileTest, OtherFilesAreEmptiedOrAppendedTo) {
  const std::string log = dir.File("log.txt");
  for (OutputMode mode : {OutputMode::Append, OutputMode::Truncate}) {
    // Written anew in each round, since the round before has changed the file.
    std::ofstream(log) << "old\n";
    std::string reason;
    const int fd = OpenOutput(log, {save}, mode, reason);
    ASSERT_GE(fd, 0) << reason;
    EXPECT_EQ(::write(fd, "new\n", 4), 4);
    ::close(fd);
    EXPECT_EQ(ReadAll(log), mode == OutputMode::Append ? "old\nnew\n" : "new\n");
  }
  // A new file is made, and a blocking write still works on it.
  std::string reason;
  std::FILE* f = platform::OpenOutputStream(dir.File("new.replay"), {save}, OutputMode::Truncate, reason);
  ASSERT_NE(f, nullptr) << reason;
  std::fputs("replay\n", f);
  // The text may sit in the stream's buffer until now, so a failed write could first show up here.
  EXPECT_EQ(std::fclose(f), 0);
  EXPECT_EQ(ReadAll(dir.File("new.replay")), "replay\n");
}

// Downloads through `curl`, with a stand-in `curl` on PATH so nothing leaves the machine.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/services/SubprocessTextDownloader.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

class SubprocessTextDownloaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* path = std::getenv("PATH");
    oldPath = path ? path : "";
    ::setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
  }
  void TearDown() override { ::setenv("PATH", oldPath.c_str(), 1); }
  // A `curl` that runs `body` (sh).
  void FakeCurl(const std::string& body) {
    const fs::path curl = dir / "curl";
    std::ofstream(curl) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(curl, fs::perms::owner_all);
  }
  static bool WaitDone(const eng::TextRequest& r, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!r.done() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return r.done();
  }
  testsupport::TempDir tmp{"vd-curl"};
  const fs::path dir = tmp.path();
  std::string oldPath;
};

TEST_F(SubprocessTextDownloaderTest, AHugeTimeLimitIsCutToAnHourInsteadOfFailingAtOnce) {
  FakeCurl("echo \"$@\"");  // answers with its own arguments
  platform::SubprocessTextDownloader downloads;
  auto r = downloads.Get("http://127.0.0.1:9/x", 3e6, 1024);
  ASSERT_TRUE(WaitDone(*r, 5));
  ASSERT_TRUE(r->ok()) << r->error();
  EXPECT_NE(r->text().find("--max-time 3600 "), std::string::npos) << r->text();
}

TEST_F(SubprocessTextDownloaderTest, ADownloadStillRunningAtTheEndIsEndedWithItsCurl) {
  const std::string pidFile = (dir / "pid").string();
  FakeCurl("echo $$ > '" + pidFile + "'\nexec sleep 60");
  std::shared_ptr<eng::TextRequest> r;
  std::chrono::steady_clock::time_point ending;
  {
    platform::SubprocessTextDownloader downloads;
    r = downloads.Get("http://127.0.0.1:9/slow", 60, 1024);
    // Until curl is up and has written its pid (the shell makes the file before it writes it),
    // however busy the machine: a wait on the file's content, not a count of sleeps.
    auto written = [&] {
      std::ifstream in(pidFile);
      std::string line;
      return std::getline(in, line) && !in.eof() && std::atoi(line.c_str()) > 0;
    };
    const auto up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!written() && std::chrono::steady_clock::now() < up) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(written());
    ending = std::chrono::steady_clock::now();
  }
  EXPECT_LT(std::chrono::steady_clock::now() - ending, std::chrono::seconds(5)) << "not the download's minute";
  ASSERT_TRUE(r->done());
  EXPECT_FALSE(r->ok());
  EXPECT_EQ(r->error(), "the game is closing");
  int pid = 0;
  std::ifstream(pidFile) >> pid;
  ASSERT_GT(pid, 0);
  EXPECT_EQ(::kill(pid, 0), -1) << "curl is gone, and reaped";
  EXPECT_EQ(errno, ESRCH);
}

}  // namespace

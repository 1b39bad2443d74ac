/*
 * Runs the command-line binary with its output sent to files in the sandbox's folder, then reads
 * those files back. Run goes through the shell and blocks; Start forks and returns a pid, which
 * WaitForText can watch and Finish collects. Both ways write the same stdout and stderr files, so
 * a second run overwrites the first one's output.
 */
#include "support/CliRun.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <sstream>

namespace fs = std::filesystem;

namespace testsupport {
namespace {
std::string Quote(const std::string& s) {
  std::string q = "'";
  // Within single quotes the shell takes everything literally but the quote itself, so that one
  // closes the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

std::string SandboxPrefix() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // Outside a running test there is no test info, and the prefix is "vd-cli".
  return "vd-" + (info ? std::string(info->test_suite_name()) + "-" + info->name() : std::string("cli"));
}
}  // namespace

CliSandbox::CliSandbox() : tmp_(SandboxPrefix()) {}

CliResult CliSandbox::Run(const std::vector<std::string>& args) const {
  std::string cmd = Quote(VD_CLI_PATH);
  for (const auto& a : args) cmd += " " + Quote(a);
  cmd += " >" + Quote(Path("stdout")) + " 2>" + Quote(Path("stderr")) + " </dev/null";
  int status = std::system(cmd.c_str());
  CliResult r;
  r.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = Read("stdout");
  r.err = Read("stderr");
  return r;
}

int CliSandbox::Start(const std::vector<std::string>& args) const {
  const std::string out = Path("stdout"), err = Path("stderr");
  pid_t pid = ::fork();
  if (pid == 0) {
    int in = ::open("/dev/null", O_RDONLY);
    int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(in, 0);
    ::dup2(o, 1);
    ::dup2(e, 2);
    std::vector<std::string> all = {VD_CLI_PATH};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of `all`, which must be complete by now: adding to it
    // later could move them.
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(VD_CLI_PATH, argv.data());
    ::_exit(127);
  }
  return pid;
}

CliResult CliSandbox::Finish(int pid, double seconds) const {
  CliResult r;
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  pid_t done = 0;
  while ((done = ::waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // waitpid with WNOHANG gives 0 while the child runs, so 0 here means the time is up. The kill is
  // followed by a blocking wait that reaps the child, and exit stays -1.
  if (done == 0) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
  } else if (done == pid && WIFEXITED(status)) {
    r.exit = WEXITSTATUS(status);
  }
  r.out = Read("stdout");
  r.err = Read("stderr");
  return r;
}

bool CliSandbox::WaitForText(const std::string& name, const std::string& text, int pid, double seconds) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    if (Read(name).find(text) != std::string::npos) return true;
    // Looks without reaping, so Finish still gets the run's own exit status.
    siginfo_t ended{};
    // When no child has ended, waitid succeeds and si_pid stays 0, so a nonzero pid means the run
    // is over.
    if (::waitid(P_PID, static_cast<id_t>(pid), &ended, WEXITED | WNOHANG | WNOWAIT) != 0 || ended.si_pid != 0 ||
        std::chrono::steady_clock::now() >= deadline) {
      ADD_FAILURE() << name << " never held '" << text << "':\n" << Read(name);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

std::string CliSandbox::Write(const std::string& name, const std::string& text) const {
  // The temporary stream closes with this statement, so the file is complete when its path is
  // returned.
  std::ofstream(dir_ / name) << text;
  return Path(name);
}

std::string CliSandbox::Read(const std::string& name) const {
  // A file that does not exist yet reads as empty text, which lets WaitForText poll before the run
  // has created it.
  std::ifstream in(dir_ / name);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace testsupport

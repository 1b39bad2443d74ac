#include "support/CliRun.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace testsupport {
namespace {
std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}
}  // namespace

CliSandbox::CliSandbox() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "-" + info->name() : "cli";
  dir_ = fs::temp_directory_path() / ("vd-" + std::to_string(::getpid()) + "-" + name);
  fs::remove_all(dir_);
  fs::create_directories(dir_);
}

CliSandbox::~CliSandbox() {
  std::error_code ec;
  fs::remove_all(dir_, ec);
}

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

std::string CliSandbox::Write(const std::string& name, const std::string& text) const {
  std::ofstream(dir_ / name) << text;
  return Path(name);
}

std::string CliSandbox::Read(const std::string& name) const {
  std::ifstream in(dir_ / name);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace testsupport

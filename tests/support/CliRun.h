#pragma once
// Runs the real vantrel-dash binary in a temporary folder of its own, as a developer or CI would.
#include <filesystem>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace testsupport {

struct CliResult {
  int exit = -1;  // exit code; -1 when it did not exit normally
  std::string out, err;
};

class CliSandbox {
 public:
  // A fresh folder of its own (TempDir), named after the running test.
  CliSandbox();
  CliSandbox(const CliSandbox&) = delete;
  CliSandbox& operator=(const CliSandbox&) = delete;

  CliResult Run(const std::vector<std::string>& args) const;
  // Starts the binary without waiting (output to the folder's stdout and stderr files); Finish
  // waits for it, at most `seconds`, then kills it and reports exit -1.
  int Start(const std::vector<std::string>& args) const;
  CliResult Finish(int pid, double seconds) const;
  // Waits until the folder's file `name` holds `text` (a started run has got that far); false when
  // the run `pid` ended first or `seconds` passed. A wait on the run's progress, not on the clock.
  bool WaitForText(const std::string& name, const std::string& text, int pid, double seconds) const;
  // Writes a file in the folder and returns its path.
  std::string Write(const std::string& name, const std::string& text) const;
  std::string Read(const std::string& name) const;
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

 private:
  TempDir tmp_;
  const std::filesystem::path& dir_ = tmp_.path();
};

}  // namespace testsupport

#pragma once
// A temporary folder no other process shares (mkdtemp), removed with everything in it at the end.
// Two runs of the suite on one machine never meet in each other's files.
#include <filesystem>
#include <string>

namespace testsupport {

class TempDir {
 public:
  // Under the system temp folder, named `prefix` plus six random characters.
  explicit TempDir(const std::string& prefix = "vd-test");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return dir_; }
  // A path in the folder (the file itself is not made).
  std::string File(const std::string& name) const { return (dir_ / name).string(); }

 private:
  std::filesystem::path dir_;
};

}  // namespace testsupport

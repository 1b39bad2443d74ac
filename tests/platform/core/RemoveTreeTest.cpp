/*
 * Checks how far RemoveTree reaches: everything below the given folder goes, nothing beyond it.
 * The first test builds a tree with links that lead out of it and looks at both sides afterwards;
 * the second passes a path that does not exist.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/RemoveTree.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// A nested folder goes with all it holds; a link inside it goes, what it points at stays.
TEST(RemoveTreeTest, RemovesTheFolderAndItsContentsButNotWhatItsLinksPointAt) {
  testsupport::TempDir tmp{"vd-tree"};
  const fs::path keep = tmp.path() / "keep.txt";
  std::ofstream(keep) << "kept";
  fs::create_directories(tmp.path() / "scratch" / "a" / "b");
  std::ofstream(tmp.path() / "scratch" / "replay.db") << "x";
  std::ofstream(tmp.path() / "scratch" / "a" / "b" / "deep.txt") << "y";
  fs::create_directory(tmp.path() / "outside");
  std::ofstream(tmp.path() / "outside" / "inner.txt") << "z";
  fs::create_symlink(keep, tmp.path() / "scratch" / "file-link");
  // A directory link one level down: a removal that followed it would delete inner.txt outside the
  // tree.
  fs::create_directory_symlink(tmp.path() / "outside", tmp.path() / "scratch" / "a" / "dir-link");

  platform::RemoveTree((tmp.path() / "scratch").string());

  // symlink_status looks at the entry itself, so even a dangling link left under this name would
  // be noticed.
  EXPECT_FALSE(fs::exists(fs::symlink_status(tmp.path() / "scratch")));
  EXPECT_TRUE(fs::exists(keep));
  EXPECT_TRUE(fs::exists(tmp.path() / "outside" / "inner.txt"));
}

TEST(RemoveTreeTest, AMissingFolderIsNoError) {
  testsupport::TempDir tmp{"vd-tree"};
  platform::RemoveTree((tmp.path() / "never-made").string());
  EXPECT_TRUE(fs::exists(tmp.path()));
}

}  // namespace

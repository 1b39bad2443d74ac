/*
 * Deletes a folder tree through nftw, whose callback returns 0 even after a failed removal, so the
 * walk goes on.
 */
#include "platform/core/RemoveTree.h"

#include <ftw.h>
#include <sys/stat.h>

#include <cstdio>

namespace platform {

void RemoveTree(const std::string& dir) {
  nftw(
      dir.c_str(), [](const char* path, const struct stat*, int, struct FTW*) { return std::remove(path), 0; },
      16, FTW_DEPTH | FTW_PHYS);
}

}  // namespace platform

#pragma once
#include <string>

namespace platform {

// Removes the folder `dir` and everything in it, deepest first; a link in it is removed, never
// followed. What cannot be removed stays (a scratch folder's leftovers harm nothing). The C
// library's walk: a few hundred bytes of the page, where std::filesystem::remove_all is thousands.
void RemoveTree(const std::string& dir);

}  // namespace platform

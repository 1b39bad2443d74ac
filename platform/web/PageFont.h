#pragma once
#include <cstddef>

namespace platform::web {

// The UI font's TrueType bytes, built into the page's code (platform/web/EmbedFont.cmake).
extern const unsigned char kPageFont[];
extern const size_t kPageFontSize;

}  // namespace platform::web

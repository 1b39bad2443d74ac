/*
 * Splits the command line in two: the window options are parsed into `options`, and every other
 * argument goes to `rest` unchanged and in order. Parsing stops at the first bad value with
 * `error` set and `ok` still false, so `options` and `rest` are complete only when `ok` is true.
 */
#include "platform/desktop/DesktopOptions.h"

#include <cstdlib>

namespace platform::desktop {
namespace {

constexpr int kMinSide = 64, kMaxSide = 8192;

// The first strtol must stop exactly at the 'x' and the second at the end of the text, so
// "450x800" gives 450 and 800 while "450x800px" fails. `w` and `h` are written only on success,
// which keeps the caller's defaults otherwise.
bool ParseSize(const std::string& v, int& w, int& h) {
  const size_t x = v.find('x');
  if (x == std::string::npos || x == 0 || x + 1 >= v.size()) return false;
  char* end = nullptr;
  const long a = std::strtol(v.c_str(), &end, 10);
  if (end != v.c_str() + x) return false;
  const long b = std::strtol(v.c_str() + x + 1, &end, 10);
  if (*end != '\0' || a < kMinSide || b < kMinSide || a > kMaxSide || b > kMaxSide) return false;
  w = static_cast<int>(a), h = static_cast<int>(b);
  return true;
}

}  // namespace

DesktopParse ParseDesktopOptions(const std::vector<std::string>& args) {
  DesktopParse out;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string name = a, value;
    bool inlineValue = false;
    // Only the first '=' splits, so `--screenshot=a=b.png` names the file `a=b.png`.
    if (const size_t eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
      name = a.substr(0, eq), value = a.substr(eq + 1), inlineValue = true;
    }
    if (name != "--screenshot" && name != "--window") {
      out.rest.push_back(a);
      continue;
    }
    if (!inlineValue) {
      if (i + 1 >= args.size()) {
        out.error = name + ": needs a value";
        return out;
      }
      // Advancing `i` here keeps the value from being read again as an argument of its own.
      value = args[++i];
    }
    if (name == "--screenshot") {
      if (value.empty()) {
        out.error = "--screenshot: needs a file name";
        return out;
      }
      out.options.screenshotPath = value;
    } else if (!ParseSize(value, out.options.width, out.options.height)) {
      out.error = "--window: '" + value + "' is not WIDTHxHEIGHT (64 to 8192 pixels each)";
      return out;
    }
  }
  out.ok = true;
  return out;
}

std::string DesktopUsage() {
  return "\nWindow options (without --headless):\n"
         "  --screenshot FILE.png   render off-screen (no display needed) and write the last frame;\n"
         "                          runs --seconds (default 1) of fixed frames\n"
         "  --window WxH            window or screenshot size in pixels (default 450x800)\n"
         "  keys: arrows or WASD swipe, space double-taps, Escape is the back key\n";
}

}  // namespace platform::desktop

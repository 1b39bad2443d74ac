#pragma once
#include <string>
#include <vector>

namespace platform::desktop {

// The options only the windowed build knows, taken out of the command line before the shared
// parser reads the rest: `--screenshot FILE.png` (render off-screen, no display needed, and write
// the last frame) and `--window WxH` (window or screenshot size in pixels).
struct DesktopOptions {
  std::string screenshotPath;  // empty = open a window
  int width = 450;             // pixels, default 450
  int height = 800;            // pixels, default 800
};

struct DesktopParse {
  bool ok = false;
  std::string error;               // e.g. "--window: '12' is not WIDTHxHEIGHT"
  DesktopOptions options;
  std::vector<std::string> rest;   // everything else, in order, for CommandLine::Parse
};

DesktopParse ParseDesktopOptions(const std::vector<std::string>& args);
// The lines --help adds for these options.
std::string DesktopUsage();

}  // namespace platform::desktop

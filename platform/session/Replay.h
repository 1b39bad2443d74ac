#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/InputListener.h"
#include "engine/prefs/PrefValue.h"

namespace platform {

// One line of a replay: an input event the shell fed before frame `frame` was stepped, or a new
// reading of the wall clock.
struct ReplayEvent {
  int64_t frame = 0;                      // frames stepped before it was fed
  bool clock = false;                     // a clock reading instead of an input event
  eng::InputEvent::Kind kind = eng::InputEvent::Kind::Down;
  eng::Vec2 pos;                               // Down/Move/Up
  int finger = 0;                         // Down/Move/Up
  int width = 0, height = 0;              // Screen
  std::string name;                       // Press
  int64_t utcSeconds = 0;                 // clock
  int offsetSeconds = 0;                  // clock: local minus UTC
};

// A recorded session as text: a header (format, game version, seed, settings digest, how the
// session started, the save data it started from), then one line per event, then `end FRAMES`.
//   vantrel-dash replay 1
//   game 0.15.0
//   seed 7
//   settings 0123456789abcdef
//   start autopilot            (or quick-start, autopilot quick-start, scenes)
//   pref int BestScore 120     (keys and strings percent-escaped)
//   events
//   0 clock 1767268800 3600
//   0 screen 720 1280
//   12 down 360 640 0          (x y finger)
//   40 remap-key KeyK          (the key that finished a remap; names percent-escaped, as press's)
//   end 3600
// A file cut short (the game crashed) still plays back up to its last event.
struct Replay {
  static constexpr int kFormatVersion = 1;

  std::string gameVersion;
  uint64_t seed = 1;
  std::string settingsDigest;
  bool autopilot = false;
  bool quickStart = false;
  std::vector<std::pair<std::string, eng::PrefValue>> prefs;  // the save data at the start, by key
  std::vector<ReplayEvent> events;                       // frames never going backwards
  std::optional<int64_t> endFrame;                       // frames the session ran, when it ended cleanly

  // Everything before the first event, "events" line included.
  std::string HeaderText() const;
  static std::string EventLine(const ReplayEvent& event);
  static void AppendEventLine(std::string& out, const ReplayEvent& event);  // the same line, added to `out`
  static std::string EndLine(int64_t frames) { return "end " + std::to_string(frames) + "\n"; }

  // Null with "LINE: reason" in `error` for text that is not a replay of this format.
  static std::optional<Replay> Parse(std::string_view text, std::string& error);
  // The one-line reason this build cannot play it back, empty when it can.
  std::string Mismatch(std::string_view thisGameVersion, std::string_view thisSettingsDigest) const;
};

}  // namespace platform

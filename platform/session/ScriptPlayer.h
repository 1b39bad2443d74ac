#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiSystem.h"
#include "platform/session/Script.h"

namespace eng {
class World;
}

namespace platform {

// Plays a script into a world, the way a person would touch the screen. The shell calls
// BeforeFrame before every World::Step; commands run when the logic clock (frames / 60) reaches
// their time, and gestures spread their pointer events over the following frames.
class ScriptPlayer {
 public:
  static constexpr int kTapUpFrames = 2;        // a tap's up comes this many frames after its down
  static constexpr int kSwipeFrames = 4;        // a swipe moves over this many frames, then lifts
  static constexpr float kSwipeDistance = 240;  // pixels a swipe travels
  static constexpr int kDoubleTapGap = 6;       // frames between the two downs of a double tap

  ScriptPlayer() = default;  // plays nothing
  explicit ScriptPlayer(Script script);

  // `frame` is the number of frames stepped so far (0 before the first). Runs due commands and
  // feeds the input events due now. A `quit` asks the world to quit.
  void BeforeFrame(eng::World& world, int64_t frame);

  // Where `key NAME` goes (the session's keys); without one such lines are logged and skipped.
  void SetKeyHandler(std::function<bool(std::string_view)> handler) { keyHandler_ = std::move(handler); }

  // Every command has run and every pointer event is fed.
  bool finished() const { return next_ >= script_.commands().size() && pending_.empty(); }

  // Presses the button `press NAME` means, as a script does; logs an error when none takes it.
  static void PressButton(eng::World& world, const std::string& name);
  // The button `press NAME` means: the first whose object name matches (ignoring case), else the
  // first whose label does; nullptr when none.
  static const eng::ButtonInfo* FindButton(const std::vector<eng::ButtonInfo>& buttons, std::string_view name);
  // "Play, Settings ("Options")" for the error line of a failed press.
  static std::string DescribeButtons(const std::vector<eng::ButtonInfo>& buttons);

 private:
  struct PointerEvent {
    enum Kind { Down, Move, Up } kind;
    eng::Vec2 pos;  // input pixels, origin at the bottom-left
  };

  void Run(eng::World& world, const ScriptCommand& cmd, int64_t frame);
  void Tap(eng::Vec2 pos, int64_t frame);
  void At(int64_t frame, PointerEvent::Kind kind, eng::Vec2 pos) { pending_.emplace(frame, PointerEvent{kind, pos}); }

  Script script_;
  std::function<bool(std::string_view)> keyHandler_;
  size_t next_ = 0;                                // next command to run
  std::multimap<int64_t, PointerEvent> pending_;   // by frame; equal frames keep their order
};

}  // namespace platform

/*
 * Runs a script's commands when their frame comes and turns gestures into pointer events.
 * BeforeFrame first runs the due commands in order; taps and swipes do not touch the input at once
 * but queue events by frame in pending_, which the second half of the same call feeds when due.
 * Button presses, keys, pauses and quits act on the world directly, without the queue. The frame
 * number must not go backwards between calls, since commands and events are used up once.
 */
#include "platform/session/ScriptPlayer.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Quote.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "platform/session/CommandLine.h"

namespace platform {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // Equal lengths are required, so a name never matches by its beginning alone, and b[i] below
  // stays in range.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

ScriptPlayer::ScriptPlayer(Script script) : script_(std::move(script)) {}

void ScriptPlayer::BeforeFrame(eng::World& world, int64_t frame) {
  const auto& commands = script_.commands();
  // Exact frame arithmetic: a command at 0.5 s runs before frame 30 is stepped.
  while (next_ < commands.size() &&
         commands[next_].seconds * CommandLine::kFramesPerSecond <= static_cast<double>(frame) + 1e-6) {
    // The small allowance in the test keeps a product that rounds just above a whole frame from
    // running one frame late. If frames were skipped, all overdue commands run now, in order.
    Run(world, commands[next_], frame);
    ++next_;
  }

  eng::Input& input = world.input();
  // This comes after the commands so that a gesture started on this frame has its down fed on this
  // frame too. Events left from earlier frames go first.
  while (!pending_.empty() && pending_.begin()->first <= frame) {
    const PointerEvent& e = pending_.begin()->second;
    switch (e.kind) {
      case PointerEvent::Down: input.FeedPointerDown(e.pos); break;
      case PointerEvent::Move: input.FeedPointerMove(e.pos); break;
      case PointerEvent::Up: input.FeedPointerUp(e.pos); break;
    }
    // Erased only after feeding, because `e` refers into this entry.
    pending_.erase(pending_.begin());
  }
}

void ScriptPlayer::Run(eng::World& world, const ScriptCommand& cmd, int64_t frame) {
  const eng::Input& input = world.input();
  const eng::Vec2 centre(static_cast<float>(input.screenWidth()) / 2, static_cast<float>(input.screenHeight()) / 2);
  switch (cmd.kind) {
    case ScriptCommand::Kind::Press:
      PressButton(world, cmd.name);
      break;
    case ScriptCommand::Kind::Tap:
      // Authors read positions off a screenshot, top-left first; input counts from the bottom.
      Tap(eng::Vec2(cmd.x, static_cast<float>(input.screenHeight()) - cmd.y), frame);
      break;
    case ScriptCommand::Kind::DoubleTap:
      Tap(centre, frame);
      // With the gap of 6 and taps of 2 frames, a double tap at frame 100 goes down at 100, up at
      // 102, down at 106 and up at 108, so the first tap has ended before the second starts.
      Tap(centre, frame + kDoubleTapGap);
      break;
    case ScriptCommand::Kind::Swipe: {
      eng::Vec2 dir;
      switch (cmd.direction) {
        case ScriptCommand::Direction::Left: dir = eng::Vec2(-1, 0); break;
        case ScriptCommand::Direction::Right: dir = eng::Vec2(1, 0); break;
        case ScriptCommand::Direction::Up: dir = eng::Vec2(0, 1); break;  // towards the top: larger y
        case ScriptCommand::Direction::Down: dir = eng::Vec2(0, -1); break;
      }
      // Started at frame 10, a swipe goes down at the centre on 10, moves to 60, 120, 180 and 240
      // pixels away on 11 to 14, and lifts on 14.
      At(frame, PointerEvent::Down, centre);
      for (int i = 1; i <= kSwipeFrames; ++i)
        At(frame + i, PointerEvent::Move, centre + dir * (kSwipeDistance * static_cast<float>(i) / kSwipeFrames));
      // Shares its frame with the last move. Entries with equal frames keep insertion order, so
      // queueing the lift after the loop makes the move arrive first.
      At(frame + kSwipeFrames, PointerEvent::Up, centre + dir * kSwipeDistance);
      break;
    }
    case ScriptCommand::Kind::KeyBack:
      world.input().FeedBackKey();
      break;
    case ScriptCommand::Kind::Key:
      if (!keyHandler_ || !keyHandler_(cmd.name))
        eng::Log::Warning("key: the game has no use for " + eng::quote::Quoted(cmd.name) + " (line " + std::to_string(cmd.line) + ")");
      break;
    case ScriptCommand::Kind::Pause:
      world.ApplicationPause(true);
      break;
    case ScriptCommand::Kind::Resume:
      world.ApplicationPause(false);
      break;
    case ScriptCommand::Kind::Quit:
      eng::Log::Info("script: quit at " + std::to_string(cmd.seconds) + " s (line " + std::to_string(cmd.line) + ")");
      world.RequestQuit();
      break;
  }
}

void ScriptPlayer::PressButton(eng::World& world, const std::string& name) {
  // Reported before the lookup, so a press that finds no button is reported as well.
  world.input().ReportPress(name);  // a recording presses it by name again
  std::vector<eng::ButtonInfo> buttons;
  world.ui().CollectVisibleButtons(buttons);
  // Points into `buttons`, so the vector has to stay alive and unchanged while it is used.
  const eng::ButtonInfo* button = FindButton(buttons, name);
  if (!button) {
    eng::Log::Error("press: no visible button named " + eng::quote::Quoted(name) + " (visible: " + DescribeButtons(buttons) + ")");
    return;
  }
  // Finding a button is not enough: the UI can still turn the press down, which is logged apart
  // from a missing name.
  if (!world.ui().Press(button->button))
    eng::Log::Error("press: button '" + button->name + "' did not take the press");
}

void ScriptPlayer::Tap(eng::Vec2 pos, int64_t frame) {
  At(frame, PointerEvent::Down, pos);
  At(frame + kTapUpFrames, PointerEvent::Up, pos);
}

// Each pass covers the whole list before the next starts, so an object name beats an operation,
// and an operation beats a label, wherever the buttons stand in the list. Within a pass the first
// match wins.
const eng::ButtonInfo* ScriptPlayer::FindButton(const std::vector<eng::ButtonInfo>& buttons, std::string_view name) {
  for (const eng::ButtonInfo& b : buttons)
    if (SameIgnoringCase(b.name, name)) return &b;
  // Scripts may name what a control does rather than how it is laid out.
  for (const eng::ButtonInfo& b : buttons)
    if (!b.operation.empty() && SameIgnoringCase(b.operation, name)) return &b;
  for (const eng::ButtonInfo& b : buttons)
    if (!b.label.empty() && SameIgnoringCase(b.label, name)) return &b;
  return nullptr;
}

std::string ScriptPlayer::DescribeButtons(const std::vector<eng::ButtonInfo>& buttons) {
  if (buttons.empty()) return "none";
  std::string out;
  for (const eng::ButtonInfo& b : buttons) {
    if (!out.empty()) out += ", ";
    out += b.name;
    // A label is added only when it tells more than the name: an empty one, or one differing just
    // in case, is left out.
    if (!b.label.empty() && !SameIgnoringCase(b.label, b.name)) out += " (\"" + b.label + "\")";
  }
  return out;
}

}  // namespace platform

/*
 * Plays a recorded run by feeding its events to the world as their frames come up. BeforeFrame has
 * to be called before each step with the number of frames stepped so far; `next_` marks the first
 * event not yet fed and moves forward only. finished tells the caller when to stop.
 */
#include "platform/session/ReplayPlayer.h"

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "platform/session/KeyRemap.h"
#include "platform/session/ScriptPlayer.h"

namespace platform {

void ReplayPlayer::BeforeFrame(eng::World& world, int64_t frame) {
  eng::Input& input = world.input();
  const auto& events = replay_.events;
  // With events at frames 0, 0 and 12, the call for frame 0 feeds two and then waits. Using <=
  // also catches up on events whose frame was passed over.
  while (next_ < events.size() && events[next_].frame <= frame) {
    const ReplayEvent& e = events[next_++];
    if (e.clock) {
      clock_.Set(e.utcSeconds, e.offsetSeconds);
      continue;
    }
    switch (e.kind) {
      case eng::InputEvent::Kind::Down: input.FeedPointerDown(e.pos, e.finger); break;
      case eng::InputEvent::Kind::Move: input.FeedPointerMove(e.pos, e.finger); break;
      case eng::InputEvent::Kind::Up: input.FeedPointerUp(e.pos, e.finger); break;
      case eng::InputEvent::Kind::Back: input.FeedBackKey(); break;
      case eng::InputEvent::Kind::Pause: world.ApplicationPause(true); break;
      case eng::InputEvent::Kind::Resume: world.ApplicationPause(false); break;
      case eng::InputEvent::Kind::Quit: world.RequestQuit(); break;
      case eng::InputEvent::Kind::Press: ScriptPlayer::PressButton(world, e.name); break;
      case eng::InputEvent::Kind::Screen: input.SetScreenSize(e.width, e.height); break;
      case eng::InputEvent::Kind::RemapKey: FinishKeyRemap(world, e.name); break;
    }
  }
}

bool ReplayPlayer::finished(int64_t frame) const {
  if (replay_.endFrame) return frame >= *replay_.endFrame;
  // With the last event at frame 40, this turns true at 41, so the step that handles the event
  // still runs.
  return next_ >= replay_.events.size() && (replay_.events.empty() || frame > replay_.events.back().frame);
}

}  // namespace platform

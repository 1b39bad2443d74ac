/*
 * Turns whole gestures into pointer events stamped with frame numbers and feeds them to the input
 * as those frames come up. The Add calls first check that the entire gesture fits, move its start
 * past busyUntil_, and queue its events through Push. BeforeFrame hands over what is due and
 * closes the gap at the front, so frames should be passed in rising order.
 */
#include "platform/session/GestureQueue.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace platform {

void GestureQueue::Push(int64_t frame, Event::Kind kind, eng::Vec2 pos, int finger) {
  if (count_ >= kCapacity) return;
  // Insert keeping frame order; equal frames keep the order they were added in.
  int i = count_;
  while (i > 0 && events_[static_cast<size_t>(i - 1)].frame > frame) {
    events_[static_cast<size_t>(i)] = events_[static_cast<size_t>(i - 1)];
    --i;
  }
  events_[static_cast<size_t>(i)] = Event{frame, kind, pos, finger};
  ++count_;
}

void GestureQueue::AddSwipe(Swipe dir, int64_t frame, int width, int height) {
  // A swipe needs six slots: down, four moves, up. Checking them together matters because Push
  // drops single events, and losing just the last would leave the finger down.
  if (count_ + kSwipeFrames + 2 > kCapacity) return;
  frame = std::max(frame, busyUntil_);  // one finger: a gesture starts after the last one lifted
  const eng::Vec2 centre(width / 2.0f, height / 2.0f);
  eng::Vec2 d;
  switch (dir) {
    case Swipe::Left: d = {-1, 0}; break;
    case Swipe::Right: d = {1, 0}; break;
    case Swipe::Up: d = {0, 1}; break;  // towards the top of the screen: larger y
    case Swipe::Down: d = {0, -1}; break;
  }
  // With a height of 1000 the swipe covers 190 pixels, its moves landing 47.5, 95, 142.5 and 190
  // from the centre.
  const float distance = kSwipeShare * static_cast<float>(height);
  Push(frame, Event::Down, centre);
  for (int i = 1; i <= kSwipeFrames; ++i)
    Push(frame + i, Event::Move, centre + d * (distance * static_cast<float>(i) / kSwipeFrames));
  // The lift shares the last move's frame; Push keeps equal frames in order, so the move is fed
  // first.
  Push(frame + kSwipeFrames, Event::Up, centre + d * distance);
  busyUntil_ = frame + kSwipeFrames + 1;
}

void GestureQueue::AddDoubleTap(int64_t frame, int width, int height) {
  if (count_ + 4 > kCapacity) return;
  frame = std::max(frame, busyUntil_);
  const eng::Vec2 centre(width / 2.0f, height / 2.0f);
  // Starting at frame 10, the downs fall on 10 and 16, the ups on 12 and 18, and busyUntil_
  // becomes 19.
  for (int64_t at : {frame, frame + kDoubleTapGap}) {
    Push(at, Event::Down, centre);
    Push(at + kTapUpFrames, Event::Up, centre);
  }
  busyUntil_ = frame + kDoubleTapGap + kTapUpFrames + 1;
}

void GestureQueue::AddTwoFingerTap(int64_t frame, int width, int height) {
  if (count_ + 4 > kCapacity) return;
  frame = std::max(frame, busyUntil_);
  const eng::Vec2 a(width * 0.4f, height / 2.0f), b(width * 0.6f, height / 2.0f);
  Push(frame, Event::Down, a, 0);
  Push(frame + 1, Event::Down, b, 1);
  Push(frame + 1 + kTapUpFrames, Event::Up, b, 1);
  Push(frame + 1 + kTapUpFrames, Event::Up, a, 0);
  busyUntil_ = frame + kTapUpFrames + 2;
}

void GestureQueue::AddTap(eng::Vec2 pos, int64_t frame) {
  if (count_ + 2 > kCapacity) return;
  frame = std::max(frame, busyUntil_);
  Push(frame, Event::Down, pos);
  Push(frame + kTapUpFrames, Event::Up, pos);
  busyUntil_ = frame + kTapUpFrames + 1;
}

void GestureQueue::BeforeFrame(eng::Input& input, int64_t frame) {
  int done = 0;
  // Events from frames that were skipped are overdue and go out here too.
  while (done < count_ && events_[static_cast<size_t>(done)].frame <= frame) {
    const Event& e = events_[static_cast<size_t>(done)];
    switch (e.kind) {
      case Event::Down: input.FeedPointerDown(e.pos, e.finger); break;
      case Event::Move: input.FeedPointerMove(e.pos, e.finger); break;
      case Event::Up: input.FeedPointerUp(e.pos, e.finger); break;
    }
    ++done;
  }
  if (done == 0) return;
  std::copy(events_.begin() + done, events_.begin() + count_, events_.begin());
  count_ -= done;
}

}  // namespace platform

#pragma once
#include <cstddef>

namespace eng {

// Where timed sequences keep their coroutine frames: a frame given back is kept for the next
// sequence of its size class, so sequences started again and again in a run (a flight's coin
// trail, a screen's waits) allocate only up to the most that ever lived at once. Frames larger
// than the biggest class come from the heap each time.
class SequenceFrames {
 public:
  static constexpr size_t kGrain = 64;    // bytes per size class step
  static constexpr size_t kClasses = 16;  // classes up to 1 KiB

  static void* Take(size_t bytes);
  static void Give(void* frame, size_t bytes) noexcept;
};

}  // namespace eng

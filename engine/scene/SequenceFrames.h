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

  static constexpr size_t kStocked = 2;   // frames each class holds ready from a world's start

  static void* Take(size_t bytes);
  static void Give(void* frame, size_t bytes) noexcept;
  // Tops every class up to `perClass` free frames, so the first sequences of a size (a first
  // flight's coin trail) find a frame ready instead of allocating mid-run.
  static void Stock(size_t perClass);
};

}  // namespace eng

#pragma once
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/Coro.h"
#include "engine/scene/SequenceFrames.h"

namespace eng {

using SequenceId = uint64_t;

// What a suspended sequence waits for. Every wait says which clock it counts.
enum class WaitKind { None, Frame, ScaledSeconds, RealSeconds };

// A timed sequence: a coroutine that runs in steps. Written as
//   Sequence Loading() { ...; co_await NextFrame(); ...; co_await WaitSeconds(0.4); }
// and started with Component::StartSequence, which runs it at once up to its first wait.
class Sequence {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    double amount = 0;        // seconds to wait, from the moment of the wait
    double until = 0;         // resolved by the runner: the clock value to reach
    uint64_t frame = 0;       // resolved by the runner: the frame of the wait
    Sequence get_return_object() {
      return Sequence(coro::coroutine_handle<promise_type>::from_promise(*this));
    }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
    // Frames are recycled: starting a sequence in a run allocates nothing once one of its size
    // has lived before.
    static void* operator new(std::size_t bytes) { return SequenceFrames::Take(bytes); }
    static void operator delete(void* frame, std::size_t bytes) noexcept { SequenceFrames::Give(frame, bytes); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : h_(h) {}
  Sequence(Sequence&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() {
    if (h_) h_.destroy();
  }
  Handle Release() { return std::exchange(h_, {}); }

 private:
  Handle h_;
};

struct WaitAwaiter {
  WaitKind kind;
  double amount;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept {
    h.promise().wait = kind;
    h.promise().amount = amount;
  }
  void await_resume() const noexcept {}
};

// Resume in the next frame's sequence step.
inline WaitAwaiter NextFrame() { return {WaitKind::Frame, 0}; }
// Resume once this many scaled seconds have passed (frozen at time scale 0).
inline WaitAwaiter WaitSeconds(double s) { return {WaitKind::ScaledSeconds, s}; }
// Resume once this many real seconds have passed (runs on while paused).
inline WaitAwaiter WaitRealSeconds(double s) { return {WaitKind::RealSeconds, s}; }

}  // namespace eng

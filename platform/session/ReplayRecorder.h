#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/input/InputListener.h"
#include "platform/session/Replay.h"

namespace platform {

// Writes a session as a replay while it runs: set as the world's input listener, it keeps every
// event the shell feeds, stamped with the frame about to be stepped, and the wall clock whenever it
// reads a new second. The text grows in memory until taken; past kMaxBytes it stops with a final
// note rather than grow without end.
class ReplayRecorder : public eng::InputListener {
 public:
  static constexpr size_t kMaxBytes = 64u << 20;  // bytes of events kept, 64 MiB

  explicit ReplayRecorder(const Replay& header);

  void SetFrame(int64_t frame) { frame_ = frame; }
  void SampleClock(int64_t utcSeconds, int offsetSeconds);
  void InputFed(const eng::InputEvent& event) override;
  // Appends the end line; events after it are ignored.
  void End(int64_t frames);

  // The text not taken yet (everything, if nothing was taken).
  const std::string& text() const { return text_; }
  // Hands out the text so far and forgets it (for a file written as it goes).
  std::string Take();
  // Forgets the text so far once it is written out, keeping its room for the next events.
  void Forget();
  bool full() const { return full_; }
  size_t bytes() const { return bytes_; }  // written in all, taken or not

 private:
  void Add(const ReplayEvent& event);
  std::string text_;
  size_t bytes_ = 0;
  int64_t frame_ = 0;
  bool clockSampled_ = false;
  int64_t utc_ = 0;
  int offset_ = 0;
  bool ended_ = false;
  bool full_ = false;
};

}  // namespace platform

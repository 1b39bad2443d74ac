/*
 * Turns clock readings and fed input into event lines appended to one string, each stamped with
 * the frame last set. Both go through Add, which counts bytes apart from the string, so taking or
 * forgetting text does not make new room under the limit.
 */
#include "platform/session/ReplayRecorder.h"

#include "engine/core/Log.h"

namespace platform {

ReplayRecorder::ReplayRecorder(const Replay& header) : text_(header.HeaderText()), bytes_(text_.size()) {}

void ReplayRecorder::SampleClock(int64_t utcSeconds, int offsetSeconds) {
  // The flag lets the first reading through even when it equals the zeros the fields start with.
  if (clockSampled_ && utcSeconds == utc_ && offsetSeconds == offset_) return;
  clockSampled_ = true;
  utc_ = utcSeconds;
  offset_ = offsetSeconds;
  ReplayEvent e;
  e.frame = frame_;
  e.clock = true;
  e.utcSeconds = utcSeconds;
  e.offsetSeconds = offsetSeconds;
  Add(e);
}

void ReplayRecorder::InputFed(const eng::InputEvent& in) {
  ReplayEvent e;
  e.frame = frame_;
  e.kind = in.kind;
  e.pos = in.pos;
  e.finger = in.finger;
  e.width = in.width;
  e.height = in.height;
  e.name = std::string(in.name);
  Add(e);
}

void ReplayRecorder::Add(const ReplayEvent& event) {
  if (ended_ || full_) return;
  const size_t was = text_.size();
  Replay::AppendEventLine(text_, event);
  const size_t added = text_.size() - was;
  // The line is appended first to learn its length and cut off again if it crosses the limit, so
  // no partial line stays. After that full_ refuses shorter events too, so the recording has no
  // gap.
  if (bytes_ + added > kMaxBytes) {
    text_.resize(was);
    full_ = true;
    eng::Log::Warning("replay: the recording reached " + std::to_string(kMaxBytes >> 20) +
                 " MiB and stops here; it plays back up to this point");
    return;
  }
  bytes_ += added;
}

void ReplayRecorder::End(int64_t frames) {
  if (ended_) return;
  ended_ = true;
  if (full_) return;  // a cut recording has no end: it plays to its last event
  const std::string line = Replay::EndLine(frames);
  text_ += line;
  bytes_ += line.size();
}

void ReplayRecorder::Forget() { text_.clear(); }

std::string ReplayRecorder::Take() {
  std::string out;
  out.swap(text_);
  return out;
}

}  // namespace platform

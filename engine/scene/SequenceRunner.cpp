/*
 * Owns the frames of started coroutines and resumes each when its wait is over. Start runs the
 * first step at once, RunDue the later ones, and after a step that did not finish, Resolve turns
 * its wait into a clock value. Steps may start or stop sequences, so stopping marks entries killed
 * and Compact erases them once no walk or step is in progress.
 */
#include "engine/scene/SequenceRunner.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace eng {

SequenceRunner::SequenceRunner(World& world) : world_(world) { entries_.reserve(64); }

SequenceRunner::~SequenceRunner() { Clear(); }

void SequenceRunner::Clear() {
  for (auto& e : entries_)
    if (e.h) e.h.destroy();
  entries_.clear();
}

// Seconds count from the moment of the wait: WaitSeconds(0.4) at time 2.0 gives until = 2.4.
// Overshoot is not carried, so after resuming at 2.41 another such wait ends at 2.81.
void SequenceRunner::Resolve(Sequence::Handle h) {
  auto& p = h.promise();
  const Time& t = world_.time();
  p.frame = t.frame;
  if (p.wait == WaitKind::ScaledSeconds) p.until = t.time + p.amount;
  if (p.wait == WaitKind::RealSeconds) p.until = t.realTime + p.amount;
}

bool SequenceRunner::Resume(Entry& e) {
  // Steps nest when one starts another sequence, so the outer id is put back afterwards.
  SequenceId prev = running_;
  running_ = e.id;
  Sequence::Handle h = e.h;  // copy: entries_ may grow while the step runs
  h.promise().wait = WaitKind::None;
  h.resume();
  running_ = prev;
  // final_suspend keeps a finished frame in place, so done() can be read here; the caller destroys
  // the frame.
  if (h.done()) return false;
  Resolve(h);
  return true;
}

SequenceId SequenceRunner::Start(ComponentId owner, Sequence seq) {
  Sequence::Handle h = seq.Release();
  if (!h) return 0;
  SequenceId id = nextId_++;
  entries_.push_back({id, owner, h, false});
  // Run the first step now. Look the entry up again afterwards: the step may start more sequences.
  bool alive = Resume(entries_.back());
  for (auto& e : entries_) {
    if (e.id != id) continue;
    if (!alive || e.killed) {
      e.h.destroy();
      e.h = {};
      e.killed = true;
    }
    break;
  }
  Compact();
  return alive ? id : 0;
}

void SequenceRunner::Kill(Entry& e) {
  if (e.killed) return;
  e.killed = true;
  // A sequence that stops itself is destroyed once its step returns.
  if (e.id != running_) {
    e.h.destroy();
    e.h = {};
  }
}

void SequenceRunner::Stop(SequenceId id) {
  for (auto& e : entries_)
    if (e.id == id) Kill(e);
  Compact();
}

void SequenceRunner::StopAll(ComponentId owner) {
  for (auto& e : entries_)
    if (e.owner == owner) Kill(e);
  Compact();
}

bool SequenceRunner::IsRunning(SequenceId id) const {
  for (auto& e : entries_)
    if (e.id == id) return !e.killed;
  return false;
}

int SequenceRunner::RunningCount() const {
  int n = 0;
  for (auto& e : entries_) n += !e.killed;
  return n;
}

int SequenceRunner::RunningCount(ComponentId owner) const {
  int n = 0;
  for (auto& e : entries_) n += (!e.killed && e.owner == owner);
  return n;
}

void SequenceRunner::RunDue() {
  const Time& t = world_.time();
  ++walking_;
  size_t n = entries_.size();  // sequences started during the walk wait for the next frame
  for (size_t i = 0; i < n; ++i) {
    // Must come first: a killed entry may have an empty handle, whose promise cannot be read.
    if (entries_[i].killed) continue;
    auto& p = entries_[i].h.promise();
    bool due = false;
    switch (p.wait) {
      // A step that suspended without setting a wait is treated as waiting for a frame.
      case WaitKind::None:
      case WaitKind::Frame: due = p.frame < t.frame; break;
      // The frame test makes even a zero-second wait last until a later frame.
      case WaitKind::ScaledSeconds: due = t.time >= p.until && p.frame < t.frame; break;
      case WaitKind::RealSeconds: due = t.realTime >= p.until && p.frame < t.frame; break;
    }
    if (!due) continue;
    Component* owner = world_.GetComponent(entries_[i].owner);
    // An owner found inactive when the wait is over ends the sequence for good, rather than
    // delaying it.
    if (!owner || !owner->IsActiveAndEnabled()) {
      entries_[i].killed = true;
      entries_[i].h.destroy();
      entries_[i].h = {};
      continue;
    }
    SequenceId id = entries_[i].id;
    bool alive = Resume(entries_[i]);
    Entry& e = entries_[i];  // same index: entries only grow at the back during the walk
    (void)id;
    if (!alive || e.killed) {
      e.killed = true;
      if (e.h) e.h.destroy();
      e.h = {};
    }
  }
  --walking_;
  Compact();
}

void SequenceRunner::Compact() {
  // Erasing during a walk would shift the indexes RunDue relies on.
  if (walking_ > 0 || running_ != 0) return;
  std::erase_if(entries_, [](const Entry& e) { return e.killed; });
}

}  // namespace eng

#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Sequence.h"

namespace eng {

class World;

// Runs the timed sequences of every component, in the order they were started. A sequence started
// while the list is walked runs its first step at once and waits from then on.
class SequenceRunner {
 public:
  explicit SequenceRunner(World& world);
  ~SequenceRunner();

  SequenceId Start(ComponentId owner, Sequence seq);
  void Stop(SequenceId id);
  void StopAll(ComponentId owner);
  bool IsRunning(SequenceId id) const;
  int RunningCount() const;
  int RunningCount(ComponentId owner) const;

  // Resumes every sequence whose wait is over.
  void RunDue();
  // Destroys every sequence (world shutdown).
  void Clear();

 private:
  struct Entry {
    SequenceId id;
    ComponentId owner;
    Sequence::Handle h;
    bool killed;
  };
  // Runs one step; returns false when the sequence finished.
  bool Resume(Entry& e);
  void Resolve(Sequence::Handle h);
  void Kill(Entry& e);
  void Compact();

  World& world_;
  std::vector<Entry> entries_;
  SequenceId nextId_ = 1;
  SequenceId running_ = 0;  // the sequence whose step is executing now
  int walking_ = 0;
};

}  // namespace eng

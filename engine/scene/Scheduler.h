#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Name.h"

namespace eng {

class World;

// Which clock a scheduled call counts.
enum class TimeStream { Scaled, Real };

// Calls of a component's operations by name after a delay, once or repeating. One list per time
// stream. Entries added while a list is walked wait for the next frame; a repeating call carries
// its remainder instead of restarting; several pending calls of one name each run.
class Scheduler {
 public:
  explicit Scheduler(World& world);

  // delay and rate in seconds of the stream; rate <= 0 schedules a single call.
  void Schedule(ComponentId target, Name op, double delay, double rate = 0,
                TimeStream stream = TimeStream::Scaled);
  void Cancel(ComponentId target, Name op);
  void CancelAll(ComponentId target);
  bool IsScheduled(ComponentId target, Name op) const;
  int PendingCount() const;

  // Runs every due call of the stream; `now` is that stream's clock.
  void RunDue(TimeStream stream, double now);

 private:
  struct Entry {
    ComponentId target;
    Name op;
    double due;
    double rate;
    uint64_t seq;
    bool dead;
  };
  struct List {
    std::vector<Entry> entries;   // earliest due first, ties in the order scheduled
    std::vector<Entry> incoming;  // scheduled while the list is walked
    std::vector<Entry> again;     // scratch: repeating calls that ran, at their next time
    bool walking = false;
  };
  static void InsertInOrder(List& list, const Entry& e);
  List& ListFor(TimeStream s) { return s == TimeStream::Scaled ? scaled_ : real_; }
  World& world_;
  List scaled_, real_;
  uint64_t nextSeq_ = 1;
};

}  // namespace eng

/*
 * Keeps delayed calls in two sorted lists, one per clock, and runs those due when World::Step
 * calls RunDue. An operation may schedule or cancel calls while its list is walked, so new entries
 * wait in incoming and cancelled ones are only flagged; RunDue sorts in and sweeps out after the
 * walk.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace eng {

Scheduler::Scheduler(World& world) : world_(world) {
  // A run's busiest moments (a block's coin rows switched on together) stay within these.
  scaled_.entries.reserve(256);
  scaled_.incoming.reserve(64);
  scaled_.again.reserve(64);
  real_.entries.reserve(16);
  real_.incoming.reserve(16);
  real_.again.reserve(16);
}

void Scheduler::Schedule(ComponentId target, Name op, double delay, double rate, TimeStream stream) {
  List& list = ListFor(stream);
  double now = stream == TimeStream::Scaled ? world_.time().time : world_.time().realTime;
  Entry e{target, op, now + std::max(0.0, delay), rate > 0 ? rate : 0, nextSeq_++, false};
  // Inserting into entries during a walk would shift them under RunDue's index, and a call could
  // run twice.
  if (list.walking)
    list.incoming.push_back(e);
  else
    InsertInOrder(list, e);
}

// Flags both single and repeating calls, even the one running now: its entry is then not put back.
// Flagged entries stay in the list until the next RunDue of their stream.
void Scheduler::Cancel(ComponentId target, Name op) {
  for (List* l : {&scaled_, &real_}) {
    for (auto& e : l->entries)
      if (e.target == target && e.op == op) e.dead = true;
    for (auto& e : l->incoming)
      if (e.target == target && e.op == op) e.dead = true;
  }
}

void Scheduler::CancelAll(ComponentId target) {
  for (List* l : {&scaled_, &real_}) {
    for (auto& e : l->entries)
      if (e.target == target) e.dead = true;
    for (auto& e : l->incoming)
      if (e.target == target) e.dead = true;
  }
}

bool Scheduler::IsScheduled(ComponentId target, Name op) const {
  for (const List* l : {&scaled_, &real_}) {
    for (auto& e : l->entries)
      if (!e.dead && e.target == target && e.op == op) return true;
    for (auto& e : l->incoming)
      if (!e.dead && e.target == target && e.op == op) return true;
  }
  return false;
}

int Scheduler::PendingCount() const {
  int n = 0;
  for (const List* l : {&scaled_, &real_}) {
    for (auto& e : l->entries) n += !e.dead;
    for (auto& e : l->incoming) n += !e.dead;
  }
  return n;
}

void Scheduler::RunDue(TimeStream stream, double now) {
  List& list = ListFor(stream);
  list.walking = true;
  size_t walked = 0;
  for (; walked < list.entries.size(); ++walked) {
    if (list.entries[walked].dead) continue;
    // The part not yet walked is still sorted, so nothing further on is due either.
    if (list.entries[walked].due > now) break;
    Entry e = list.entries[walked];
    Component* c = world_.GetComponent(e.target);
    if (!c) {  // its component is gone
      list.entries[walked].dead = true;
      continue;
    }
    if (e.rate > 0) {
      // Set before the call, so the operation can still cancel its own repeat. With due 1.0, rate
      // 0.1 and now 1.35, the next time is 1.1: it runs once in this walk and catches up one call
      // per frame.
      list.entries[walked].due += e.rate;  // carry the remainder
    } else {
      list.entries[walked].dead = true;
    }
    // An inactive component's call is used up without running: a single one is lost, a repeating
    // one moves on to its next time.
    if (c->IsActiveAndEnabled()) c->CallOp(e.op);
  }
  list.walking = false;
  // The walked front holds the calls that ran: repeating ones go back in at their new time, the
  // rest of the list is still in order.
  list.again.clear();
  for (size_t i = 0; i < walked; ++i)
    if (!list.entries[i].dead) list.again.push_back(list.entries[i]);
  list.entries.erase(list.entries.begin(), list.entries.begin() + static_cast<std::ptrdiff_t>(walked));
  std::erase_if(list.entries, [](const Entry& e) { return e.dead; });
  for (const Entry& e : list.again) InsertInOrder(list, e);
  for (const Entry& e : list.incoming)
    if (!e.dead) InsertInOrder(list, e);
  list.incoming.clear();
}

void Scheduler::InsertInOrder(List& list, const Entry& e) {
  // Earliest due first; ties in the order they were scheduled.
  auto at = std::upper_bound(list.entries.begin(), list.entries.end(), e, [](const Entry& a, const Entry& b) {
    // A repeating call keeps its first seq, so at an equal due time it runs before calls scheduled
    // after it.
    return a.due != b.due ? a.due < b.due : a.seq < b.seq;
  });
  list.entries.insert(at, e);
}

}  // namespace eng

/*
 * Each late tick compares the children's active flags with those of the tick before, queues the
 * newly shown, drops the hidden, then settles the front toast and writes the scales.
 */
#include "game/menus/ToastQueue.h"

#include <algorithm>

#include "engine/scene/World.h"

void ToastQueue::Begin() {
  entries_.clear();
  for (eng::ObjectId id : object().children()) entries_.push_back({id, false, false});
  waiting_.reserve(entries_.size());
  LateTick();
}

void ToastQueue::LateTick() {
  const double now = world().time().time;
  for (Entry& e : entries_) {
    const eng::SceneObject* o = world().Get(e.id);
    const bool active = o && o->activeSelf();
    if (active && !e.wasActive) {
      e.done = false;
      waiting_.push_back(e.id);
    } else if (!active && e.wasActive) {
      waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), e.id), waiting_.end());
      if (front_ == e.id) front_ = {};
    }
    e.wasActive = active;
  }
  // The front toast is not in waiting_, so alone it stays past its hold. With the default 1.2, one
  // shown at 0 yields at 1.2 to one shown at 0.5, or at once to one shown at 3.
  if (front_ && !waiting_.empty() && now - frontSince_ >= hold) {
    for (Entry& e : entries_)
      if (e.id == front_) e.done = true;
    front_ = {};
  }
  if (!front_ && !waiting_.empty()) {
    front_ = waiting_.front();
    waiting_.erase(waiting_.begin());
    frontSince_ = now;
  }
  for (const Entry& e : entries_)
    if (eng::SceneObject* o = world().Get(e.id)) {
      const float k = e.id == front_ ? 1.0f : 0.0f;
      o->SetLocalScale({k, k, 1});
    }
}

/*
 * Reuses template copies by searching one flat list of those it made. Take tries TakeFree first
 * and falls back to Make, while Prepare fills the pool ahead of time. Nothing marks a copy as
 * taken except switching it on, so two takes of one template before that return the same object.
 */
#include "game/track/TemplatePool.h"

eng::SceneObject* TemplatePool::TakeFree(eng::World& w, eng::TemplateId tpl) {
  const uint32_t revision = w.templates().RevisionOf(tpl);
  for (size_t i = 0; i < copies_.size();) {
    eng::SceneObject* o = copies_[i].object.get();
    if (!o || o->IsPendingDestroy()) {
      // Kept, a destroyed copy would only make every later look longer.
      copies_.erase(copies_.begin() + static_cast<std::ptrdiff_t>(i));
      // The index stays: erasing moved the next copy into this slot.
      continue;
    }
    if (copies_[i].tpl == tpl && copies_[i].revision == revision && !o->activeSelf()) return o;
    ++i;
  }
  return nullptr;
}

eng::SceneObject* TemplatePool::Make(eng::World& w, eng::TemplateId tpl, eng::ObjectId parent, bool active) {
  eng::SceneObject* o = w.Get(w.Instantiate(tpl, parent, active));
  if (o) copies_.push_back({tpl, w.templates().RevisionOf(tpl), eng::ObjRef(*o)});
  return o;
}

eng::SceneObject* TemplatePool::Take(eng::World& w, eng::TemplateId tpl, eng::ObjectId parent) {
  // A reused copy stays under the parent it has; `parent` counts only for a new one.
  if (eng::SceneObject* o = TakeFree(w, tpl)) return o;
  return Make(w, tpl, parent, false);
}

void TemplatePool::Prepare(eng::World& w, eng::TemplateId tpl, eng::ObjectId parent) {
  const uint32_t revision = w.templates().RevisionOf(tpl);
  // Copies at work count too, unlike in TakeFree, so a repeated call adds nothing.
  for (const Copy& c : copies_)
    if (c.tpl == tpl && c.revision == revision && c.object.get()) return;
  Make(w, tpl, parent, false);
}

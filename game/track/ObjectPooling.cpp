#include "game/track/ObjectPooling.h"

void ObjectPooling::Init() {
  objectArrayList.reserve(initialSize > 16 ? initialSize * 2 : 32);
  for (size_t i = 0; i < initialSize; ++i) Make();
}

eng::SceneObject* ObjectPooling::GetObject() {
  eng::World& w = world();
  for (size_t i = 0; i < objectArrayList.size(); ++i) {
    eng::SceneObject* o = w.Get(objectArrayList[i]);
    if (!o || o->IsPendingDestroy()) {
      // Someone destroyed a pooled object: forget it instead of handing out a dead handle.
      objectArrayList.erase(objectArrayList.begin() + static_cast<std::ptrdiff_t>(i));
      --i;
      continue;
    }
    if (!o->activeSelf()) return o;
  }
  return Make();
}

eng::SceneObject* ObjectPooling::Make() {
  if (objectToPool.empty()) {
    eng::Log::Error("ObjectPooling: pool without a template");
    return nullptr;
  }
  eng::World& w = world();
  eng::TemplateId tpl = objectToPool[static_cast<size_t>(w.random().Range(0, static_cast<int>(objectToPool.size())))];
  // Made switched off, so that the caller's switch-on is the object's first Enabled.
  eng::ObjectId id = w.Instantiate(tpl, objectId(), false);
  eng::SceneObject* o = w.Get(id);
  if (!o) return nullptr;
  o->SetLocalPosition({});
  o->SetLocalRotation(eng::Quat{});
  objectArrayList.push_back(id);
  return o;
}

int ObjectPooling::ActiveCount() const {
  int n = 0;
  for (eng::ObjectId id : objectArrayList)
    if (eng::SceneObject* o = world().Get(id))
      if (o->activeSelf()) ++n;
  return n;
}

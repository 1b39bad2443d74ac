#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

// Depth first through a canvas's tree in draw order. fn(object, placement, context) returns the
// context its children get. Nested canvases are left out: they are trees of their own.
template <class Ctx, class Fn>
void Walk(const World& w, SceneObject& o, const UiPlacement& place, Ctx ctx, Fn& fn) {
  const Ctx inner = fn(o, place, ctx);
  const auto& children = o.children();
  for (size_t i = 0; i < children.size(); ++i) {
    SceneObject* c = w.Get(children[i]);
    if (!c || !c->activeInHierarchy() || c->IsPendingDestroy() || c->Get<Canvas>()) continue;
    Walk(w, *c, RectTransform::PlaceIn(place, *c), inner, fn);
  }
}

bool Usable(const Canvas* c) { return c && c->IsActiveAndEnabled(); }

}  // namespace

UiSystem::UiSystem(World& world) : world_(world) {
  canvases_.reserve(16);
  sorted_.reserve(16);
}

UiSystem::~UiSystem() = default;

// ---------------------------------------------------------------- canvases

void UiSystem::AddCanvas(ComponentId canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}

void UiSystem::RemoveCanvas(ComponentId canvas) { std::erase(canvases_, canvas); }

void UiSystem::SortedCanvases(std::vector<Canvas*>& out) const {
  out.clear();
  for (ComponentId id : canvases_) {
    auto* c = static_cast<Canvas*>(world_.GetComponent(id));
    if (Usable(c)) out.push_back(c);
  }
  std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder : a->creationOrder() < b->creationOrder();
  });
}

void UiSystem::CollectCanvases(std::vector<Canvas*>& out) const { SortedCanvases(out); }

void UiSystem::VisitDrawn(void (*fn)(void*, SceneObject&, const UiPlacement&), void* ctx) const {
  // A walk started from inside another one (a callback asking again) gets a list of its own.
  std::vector<Canvas*> own;
  std::vector<Canvas*>& list = walking_ > 0 ? own : sorted_;
  SortedCanvases(list);
  ++walking_;
  auto visit = [fn, ctx](SceneObject& o, const UiPlacement& p, int) {
    fn(ctx, o, p);
    return 0;
  };
  for (size_t i = 0; i < list.size(); ++i) {
    Canvas* c = list[i];
    if (!Usable(c)) continue;
    Walk(world_, c->object(), c->RootPlacement(), 0, visit);
  }
  --walking_;
}

// ---------------------------------------------------------------- pointer

UiSystem::Hit UiSystem::HitTest(Vec2 pos) const {
  Hit hit;
  // Later elements draw on top, so the last one under the pointer wins.
  auto visit = [&hit, pos](SceneObject& o, const UiPlacement& p, Button* enclosing) -> Button* {
    Button* b = o.Get<Button>();
    if (b && !b->IsActiveAndEnabled()) b = nullptr;
    if (p.Rect().Contains(pos)) {
      if (b) {
        hit = {true, b, o.id()};
      } else if (const Image* img = o.Get<Image>(); img && img->raycastTarget && img->IsActiveAndEnabled()) {
        hit = {true, enclosing, o.id()};
      }
    }
    return b ? b : enclosing;
  };
  std::vector<Canvas*> own;
  std::vector<Canvas*>& list = walking_ > 0 ? own : sorted_;
  SortedCanvases(list);
  ++walking_;
  for (size_t i = 0; i < list.size(); ++i) {
    Canvas* c = list[i];
    if (!Usable(c)) continue;
    Walk(world_, c->object(), c->RootPlacement(), static_cast<Button*>(nullptr), visit);
  }
  --walking_;
  return hit;
}

bool UiSystem::IsOverUi(Vec2 pos) const { return HitTest(pos).onUi; }

ComponentId UiSystem::ButtonAt(Vec2 pos) const {
  const Hit hit = HitTest(pos);
  return hit.button && hit.button->interactable ? hit.button->id() : ComponentId{};
}

ObjectId UiSystem::ElementAt(Vec2 pos) const { return HitTest(pos).element; }

void UiSystem::ReleasePressed() {
  if (auto* b = static_cast<Button*>(world_.GetComponent(pressed_))) b->pressed_ = false;
  pressed_ = {};
}

bool UiSystem::HandlePointer() {
  const Input& in = world_.input();
  if (!in.GetPointerDown() && !in.GetPointerUp()) return false;
  bool tookPress = false;
  // A press and its release can arrive in the same frame: the press is handled first.
  if (in.GetPointerDown()) {
    ReleasePressed();
    const Hit hit = HitTest(in.pointerPosition());
    tookPress = hit.onUi;
    if (hit.button && hit.button->interactable) {
      hit.button->pressed_ = true;
      pressed_ = hit.button->id();
    }
  }
  if (in.GetPointerUp() && !pressed_.IsNull()) {
    auto* held = static_cast<Button*>(world_.GetComponent(pressed_));
    ReleasePressed();
    // Clicks only when the release is over the same button and it still takes presses.
    if (held && IsVisible(*held) && held->interactable && HitTest(in.pointerPosition()).button == held)
      held->Click();
  }
  return tookPress;
}

// ---------------------------------------------------------------- buttons for scripts and tests

bool UiSystem::IsVisible(const Button& b) const {
  if (!b.IsActiveAndEnabled()) return false;
  // The nearest canvas above decides (a disabled nested canvas hides its tree).
  for (const SceneObject* o = &b.object(); o; o = o->parentObject())
    if (const Canvas* c = o->Get<Canvas>()) return Usable(c);
  return false;
}

void UiSystem::CollectVisibleButtons(std::vector<ButtonInfo>& out) const {
  out.clear();
  buttonScratch_.clear();
  world_.FindComponents<Button>(buttonScratch_);
  for (Button* b : buttonScratch_) {
    if (!b->interactable || !IsVisible(*b)) continue;
    const SceneObject& o = b->object();
    std::string op = b->onClick.empty() ? std::string() : b->onClick.front().op.str();
    out.push_back({b->id(), o.id(), o.name(), std::string(b->label()), std::move(op), RectTransform::Place(o).Rect()});
  }
}

bool UiSystem::Press(ComponentId button) {
  auto* b = dynamic_cast<Button*>(world_.GetComponent(button));
  if (!b || !b->interactable || !IsVisible(*b)) return false;
  b->Click();
  return true;
}

}  // namespace eng

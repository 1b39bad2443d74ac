/*
 * Turns key presses into a choice among the on-screen buttons and finds the point where a tap
 * would press one. Go and, when the focused control is lost, Follow rebuild the candidate list
 * through Collect, then pick an entry by direction, reading order or default. The focus is held as
 * a component id rather than a list index, because the list is rebuilt between calls. Reachable is
 * the shared test behind collecting, tapping and drawing, so the ring and the taps agree on what
 * can be pressed.
 */
#include "platform/session/FocusNavigator.h"

#include <algorithm>
#include <utility>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace platform {
namespace {

eng::Vec2 Centre(const eng::ScreenRect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// Reading order: the higher row first (larger y is higher), then left to right. Two controls
// whose centres are within half the smaller one's height share a row.
bool ReadsBefore(const eng::ScreenRect& a, const eng::ScreenRect& b) {
  const eng::Vec2 ca = Centre(a), cb = Centre(b);
  // With heights 40 and 60 the limit is 20: centres 15 apart share a row and sort by x, centres 25
  // apart sort by y.
  if (std::fabs(ca.y - cb.y) > std::min(a.h, b.h) / 2) return ca.y > cb.y;
  return ca.x < cb.x;
}

}  // namespace

// May fill rect even when it returns false, so callers use it only after true.
bool FocusNavigator::Reachable(const eng::World& world, eng::ComponentId id, eng::ScreenRect& rect) const {
  const eng::Component* c = world.GetComponent(id);
  if (!c) return false;
  rect = eng::RectTransform::Place(c->object()).Rect();
  if (rect.w <= 0 || rect.h <= 0) return false;
  const eng::Vec2 centre = Centre(rect);
  const eng::Input& in = const_cast<eng::World&>(world).input();
  if (centre.x < 0 || centre.y < 0 || centre.x > in.screenWidth() || centre.y > in.screenHeight()) return false;
  // What a tap at its centre would press: itself, or it is covered.
  return const_cast<eng::World&>(world).ui().ButtonAt(centre) == id;
}

void FocusNavigator::Collect(eng::World& world) {
  world.ui().CollectVisibleButtons(buttons_);
  candidates_.clear();
  for (const eng::ButtonInfo& b : buttons_) {
    eng::ScreenRect r;
    if (!Reachable(world, b.button, r)) continue;
    bool preferred = false;
    for (size_t i = 0; i < preferredCount_ && !preferred; ++i)
      preferred = b.name == preferred_[i] || b.operation == preferred_[i];
    candidates_.push_back({b.button, r, preferred});
  }
  // A screen has a handful of controls: an insertion sort keeps equals in order, with little code.
  for (size_t i = 1; i < candidates_.size(); ++i)
    for (size_t j = i; j > 0 && ReadsBefore(candidates_[j].rect, candidates_[j - 1].rect); --j)
      std::swap(candidates_[j], candidates_[j - 1]);
}

int FocusNavigator::IndexOf(eng::ComponentId id) const {
  for (size_t i = 0; i < candidates_.size(); ++i)
    if (candidates_[i].id == id) return static_cast<int>(i);
  return -1;
}

// The first preferred candidate in reading order wins whatever its size; -1 means the list is
// empty.
int FocusNavigator::DefaultIndex() const {
  for (size_t i = 0; i < candidates_.size(); ++i)
    if (candidates_[i].preferred) return static_cast<int>(i);
  int best = -1;
  float bestArea = 0;
  for (size_t i = 0; i < candidates_.size(); ++i) {
    const float area = candidates_[i].rect.w * candidates_[i].rect.h;
    // A later control must be over 5% bigger to win: after an area of 100, 104 loses and 106 wins,
    // so near-equal sizes keep reading order.
    if (best < 0 || area > bestArea * 1.05f) best = static_cast<int>(i), bestArea = area;
  }
  return best;
}

bool FocusNavigator::Go(eng::World& world, Move move) {
  Collect(world);
  const int at = shown_ ? IndexOf(focused_) : -1;
  shown_ = true;
  if (at < 0) {
    const int d = DefaultIndex();
    // With nothing to focus the id is emptied but shown_ stays true, so Follow can place the ring
    // once a control appears.
    focused_ = d >= 0 ? candidates_[static_cast<size_t>(d)].id : eng::ComponentId{};
    return d >= 0;
  }
  const int n = static_cast<int>(candidates_.size());
  if (move == Move::Next || move == Move::Previous) {
    // Stepping back adds n - 1 to keep the remainder non-negative: from 0 of 4, (0 + 3) % 4 gives
    // 3, the last.
    const int step = move == Move::Next ? 1 : n - 1;
    focused_ = candidates_[static_cast<size_t>((at + step) % n)].id;
    return true;
  }
  // The nearest control that way, its distance across the way counting double: a step down
  // from a column goes to the control under it before the one beside it.
  const eng::Vec2 from = Centre(candidates_[static_cast<size_t>(at)].rect);
  int best = -1;
  float bestCost = 0;
  for (int i = 0; i < n; ++i) {
    if (i == at) continue;
    const eng::Vec2 d = Centre(candidates_[static_cast<size_t>(i)].rect) - from;
    float along = 0, across = 0;
    switch (move) {
      case Move::Left: along = -d.x, across = std::fabs(d.y); break;
      case Move::Right: along = d.x, across = std::fabs(d.y); break;
      case Move::Up: along = d.y, across = std::fabs(d.x); break;
      case Move::Down: along = -d.y, across = std::fabs(d.x); break;
      default: break;
    }
    // Drops controls behind or level with the focused one.
    if (along < 1) continue;
    // Going down, a control 100 straight below costs 100, while one 60 below and 50 aside costs
    // 160.
    const float cost = along + 2 * across;
    if (best < 0 || cost < bestCost) best = i, bestCost = cost;
  }
  if (best >= 0) focused_ = candidates_[static_cast<size_t>(best)].id;
  return true;
}

bool FocusNavigator::Target(eng::World& world, eng::Vec2& centre) {
  eng::ScreenRect r;
  if (shown_ && Reachable(world, focused_, r)) {
    centre = Centre(r);
    return true;
  }
  // Clearing shown_ sends Go to its default branch, so Next is not taken as a step.
  shown_ = false;
  Go(world, Move::Next);
  return false;
}

// Order in names outranks screen order, and the focus is left alone.
bool FocusNavigator::Find(eng::World& world, const std::string_view* names, size_t count, eng::Vec2& centre) {
  world.ui().CollectVisibleButtons(buttons_);
  for (size_t n = 0; n < count; ++n)
    for (const eng::ButtonInfo& b : buttons_) {
      eng::ScreenRect r;
      if ((b.name == names[n] || b.operation == names[n]) && Reachable(world, b.button, r)) {
        centre = Centre(r);
        return true;
      }
    }
  return false;
}

void FocusNavigator::Follow(eng::World& world, bool aside) {
  constexpr int kRetryFrames = 10;
  aside_ = aside;
  if (!shown_ || aside) return;
  eng::ScreenRect r;
  if (Reachable(world, focused_, r)) return;
  if (retryIn_ > 0) {
    --retryIn_;
    return;
  }
  Collect(world);
  const int d = DefaultIndex();
  focused_ = d >= 0 ? candidates_[static_cast<size_t>(d)].id : eng::ComponentId{};
  // The next ten calls that find no reachable focus only count down; the one after them collects
  // again.
  if (d < 0) retryIn_ = kRetryFrames;  // a loading screen: no need to look every frame
}

bool FocusNavigator::Ring(const eng::World& world, eng::ScreenRect& out) const {
  return shown_ && !aside_ && Reachable(world, focused_, out);
}

}  // namespace platform

#include "engine/physics/CharacterMover.h"

#include <algorithm>
#include <limits>

#include "engine/scene/World.h"

namespace eng {
namespace {

constexpr double kSkin = 1e-5;  // world units: solids closer than this touch
constexpr double kPi = 3.14159265358979323846;

Aabb Shifted(const Aabb& box, int axis, double by) {
  Aabb out = box;
  AxisOf(out.min, axis) += by;
  AxisOf(out.max, axis) += by;
  return out;
}

// The normal of the surface a mover stands on.
Vec3 TopNormal(const ColliderShape& s) {
  if (s.kind != ShapeKind::Ramp) return Vec3::Up();
  double length = AxisOf(s.bounds.max, s.riseAxis) - AxisOf(s.bounds.min, s.riseAxis);
  Vec3 n = Vec3::Up();
  if (length > 0) AxisOf(n, s.riseAxis) = -s.riseSign * (s.bounds.max.y - s.bounds.min.y) / length;
  return n.Normalized();
}

}  // namespace

CharacterMover::CharacterMover() {
  mover_ = true;
  center = {0, 1, 0};
  hitIds_.reserve(8);
  hits_.reserve(8);
  solids_.reserve(64);
  candidates_.reserve(32);
  climbed_.reserve(8);
}

Aabb CharacterMover::Extents(const Vec3& scale) const {
  double r = radius * std::max(std::abs(scale.x), std::abs(scale.z));
  double halfHeight = std::max(height * std::abs(scale.y) * 0.5, r);
  Vec3 c = center.Scaled(scale);
  return {c - Vec3{r, halfHeight, r}, c + Vec3{r, halfHeight, r}};
}

Aabb CharacterMover::BoxAt(const WorldPose& pose) const {
  // Pivot plus offsets (not centre plus half sizes), so feet on a floor come out exactly on it.
  return Extents(pose.scale).Translated(pose.position);
}

Aabb CharacterMover::WorldBox() const { return BoxAt(WorldPose::Of(object())); }

ColliderShape CharacterMover::ShapeAt(const WorldPose& pose) const { return ColliderShape::Box(BoxAt(pose)); }

CollisionFlags CharacterMover::Move(const Vec3& displacement, double dt) {
  flags_ = CollisionFlags::None;
  hitIds_.clear();
  hits_.clear();
  if (!IsActiveAndEnabled()) {
    velocity_ = {};
    return flags_;
  }
  SceneObject& o = object();
  WorldPose pose = WorldPose::Of(o);
  const Aabb extents = Extents(pose.scale);
  Aabb box = extents.Translated(pose.position);
  if (detectCollisions) {
    // Room above for what a step or a ramp may lift the mover by.
    double slope = std::clamp(slopeLimit, 0.0, 89.0) * kPi / 180.0;
    double climb = stepOffset + (std::abs(displacement.x) + std::abs(displacement.z)) * std::tan(slope);
    Aabb region = Aabb::Union(box, box.Translated(displacement));
    region.max.y += std::max(climb, 0.0);
    world().physics().CollectSolids(region.Expanded(4 * kSkin), o.id(), solids_);
    MoveVertical(box, displacement.y);
    MoveHorizontal(box, 0, displacement.x);
    MoveHorizontal(box, 2, displacement.z);
  } else {
    box = box.Translated(displacement);
  }
  Vec3 feet = box.min - extents.min;
  o.SetPosition(feet);
  double step = dt > 0 ? dt : world().time().delta;
  velocity_ = step > 0 ? (feet - pose.position) / step : Vec3{};
  return flags_;
}

void CharacterMover::MoveVertical(Aabb& box, double dy) {
  if (dy == 0) return;
  const double h = box.max.y - box.min.y;
  if (dy < 0) {
    // The highest floor top above where the move would end and at most a step above the mover's
    // bottom: a floor that moved up into the mover's feet (a ramp coming at it, a piece of track
    // placed a little high) lifts it back on top.
    const double bottom = box.min.y;
    const double reach = bottom + std::max(stepOffset, 0.0) + kSkin;
    double best = bottom + dy;
    bool landed = false;
    for (const auto& s : solids_) {
      double top = s.shape.TopOver(box);
      if (top > reach || top < best) continue;  // around or above us, or out of reach
      best = top;
      landed = true;
    }
    box.min.y = best;
    box.max.y = best + h;
    if (!landed) return;
    flags_ |= CollisionFlags::Below;
    for (const auto& s : solids_) {
      double top = s.shape.TopOver(box);
      if (top >= best - kSkin && top <= best + kSkin) AddHit(s, CollisionFlags::Below, TopNormal(s.shape));
    }
    return;
  }
  // The lowest ceiling at or above the mover's top over its footprint.
  const double top = box.max.y;
  double best = top + dy;
  bool blocked = false;
  for (const auto& s : solids_) {
    if (s.shape.TopOver(box) == -std::numeric_limits<double>::infinity()) continue;
    double under = s.shape.bounds.min.y;
    if (under < top - kSkin || under > best) continue;  // around or below us, or out of reach
    best = under;
    blocked = true;
  }
  box.max.y = best;
  box.min.y = best - h;
  if (!blocked) return;
  flags_ |= CollisionFlags::Above;
  for (const auto& s : solids_) {
    double under = s.shape.bounds.min.y;
    if (under >= best - kSkin && under <= best + kSkin && s.shape.TopOver(box) > best - kSkin)
      AddHit(s, CollisionFlags::Above, -Vec3::Up());
  }
}

void CharacterMover::MoveHorizontal(Aabb& box, int a, double distance) {
  if (distance == 0) return;
  const int b = a == 0 ? 2 : 0;  // the other horizontal axis
  const double sign = distance > 0 ? 1 : -1;
  const double lead = sign > 0 ? AxisOf(box.max, a) : AxisOf(box.min, a);
  const double bottom = box.min.y;

  // Solids in the swept path, nearest face first.
  candidates_.clear();
  for (size_t i = 0; i < solids_.size(); ++i) {
    const ColliderShape& sh = solids_[i].shape;
    const Aabb& sb = sh.bounds;
    if (!(AxisOf(box.min, b) < AxisOf(sb.max, b) - kSkin && AxisOf(sb.min, b) < AxisOf(box.max, b) - kSkin)) continue;
    if (!(sb.min.y < box.max.y - kSkin && sb.max.y > bottom + kSkin)) continue;
    double entry = sign > 0 ? AxisOf(sb.min, a) - lead : lead - AxisOf(sb.max, a);
    double behind = sign > 0 ? AxisOf(sb.max, a) - AxisOf(box.min, a) : AxisOf(box.max, a) - AxisOf(sb.min, a);
    if (entry >= std::abs(distance) || behind <= kSkin) continue;
    // Already inside it (it moved into the mover): moving out is free, moving deeper is blocked.
    if (entry < -kSkin && sh.TopOver(box) > bottom + kSkin) {
      double mine = AxisOf(box.center(), a), its = AxisOf(sb.center(), a);
      if (sign > 0 ? mine >= its : mine <= its) continue;
    }
    candidates_.push_back({std::max(entry, 0.0), i});
  }
  std::sort(candidates_.begin(), candidates_.end(), [](const Candidate& x, const Candidate& y) {
    return x.entry != y.entry ? x.entry < y.entry : x.solid < y.solid;
  });

  double target = std::abs(distance);
  double rampLift = 0;  // how far the ramps climbed so far lift the mover
  climbed_.clear();
  for (size_t k = 0; k < candidates_.size(); ++k) {
    const Candidate& c = candidates_[k];
    if (c.entry >= target) break;
    const ColliderShape& sh = solids_[c.solid].shape;
    double need = sh.TopOver(Aabb::Union(box, Shifted(box, a, sign * target))) - bottom;
    if (need <= kSkin) continue;  // low enough to pass over
    bool climb;
    if (sh.kind == ShapeKind::Ramp && sh.riseAxis == a && sh.riseSign == sign) {
      // Up a ramp no steeper than the limit, when its surface, extended to where the mover is, is
      // within a step of its feet; a steeper one is a wall even where it is still low.
      double u = std::clamp(lead, AxisOf(sh.bounds.min, a), AxisOf(sh.bounds.max, a));
      climb = sh.SlopeDegrees() <= slopeLimit && sh.SurfaceAt(u) - bottom <= stepOffset + kSkin;
      if (climb) rampLift = std::max(rampLift, need);
    } else {
      climb = need <= stepOffset + rampLift + kSkin;
    }
    if (climb) {
      climbed_.push_back(k);
      continue;
    }
    target = c.entry;
    Vec3 n;
    AxisOf(n, a) = -sign;
    flags_ |= CollisionFlags::Sides;
    AddHit(solids_[c.solid], CollisionFlags::Sides, n);
    break;
  }

  Aabb end = Shifted(box, a, sign * target);
  double lift = 0;
  if (!climbed_.empty()) {
    Aabb sweep = Aabb::Union(box, end);
    for (size_t k : climbed_)
      if (candidates_[k].entry < target) lift = std::max(lift, solids_[candidates_[k].solid].shape.TopOver(sweep) - bottom);
    if (lift <= kSkin) {
      lift = 0;
    } else if (Blocked(Aabb{end.min + Vec3{0, lift, 0}, end.max + Vec3{0, lift, 0}})) {
      // No headroom over the ledge: it is a wall after all.
      const Candidate& first = candidates_[climbed_.front()];
      end = Shifted(box, a, sign * first.entry);
      lift = 0;
      Vec3 n;
      AxisOf(n, a) = -sign;
      flags_ |= CollisionFlags::Sides;
      AddHit(solids_[first.solid], CollisionFlags::Sides, n);
    } else {
      flags_ |= CollisionFlags::Below;
      for (size_t k : climbed_)
        if (candidates_[k].entry < target)
          AddHit(solids_[candidates_[k].solid], CollisionFlags::Below, TopNormal(solids_[candidates_[k].solid].shape));
    }
  }
  end.min.y += lift;
  end.max.y += lift;
  box = end;
}

bool CharacterMover::Blocked(const Aabb& box) const {
  for (const auto& s : solids_)
    if (s.shape.bounds.Overlaps(box, kSkin) && s.shape.TopOver(box) > box.min.y + kSkin) return true;
  return false;
}

void CharacterMover::AddHit(const PhysicsWorld::Solid& s, CollisionFlags where, const Vec3& normal) {
  for (ComponentId id : hitIds_)
    if (id == s.collider) return;
  hitIds_.push_back(s.collider);
  hits_.push_back({s.collider, s.object, where, normal});
}

}  // namespace eng

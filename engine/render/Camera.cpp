#include "engine/render/Camera.h"

#include <vector>

#include "engine/scene/World.h"

namespace eng {
namespace {

constexpr double kPi = 3.14159265358979323846;

Quat Inverse(const Quat& q) { return {-q.x, -q.y, -q.z, q.w}; }

}  // namespace

Vec3 Camera::CameraDirection(double px, double py, int screenWidth, int screenHeight) const {
  double w = screenWidth > 0 ? screenWidth : 1, h = screenHeight > 0 ? screenHeight : 1;
  double tanHalf = std::tan(fieldOfView * kPi / 360.0);
  double nx = 2.0 * px / w - 1.0, ny = 2.0 * py / h - 1.0;
  return {nx * tanHalf * (w / h), ny * tanHalf, 1.0};
}

Ray Camera::ScreenPointToRay(Vec2 pixel, int screenWidth, int screenHeight) const {
  const SceneObject& o = object();
  Quat r = o.rotation();
  Vec3 d = r.Rotate(CameraDirection(pixel.x, pixel.y, screenWidth, screenHeight));
  return {o.position() + d * nearClip, d.Normalized()};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world, int screenWidth, int screenHeight) const {
  const SceneObject& o = object();
  Vec3 local = Inverse(o.rotation()).Rotate(world - o.position());
  double w = screenWidth > 0 ? screenWidth : 1, h = screenHeight > 0 ? screenHeight : 1;
  double tanHalf = std::tan(fieldOfView * kPi / 360.0);
  if (std::abs(local.z) < 1e-12) return {0, 0, local.z};
  double nx = local.x / (local.z * tanHalf * (w / h)), ny = local.y / (local.z * tanHalf);
  return {(nx + 1.0) * 0.5 * w, (ny + 1.0) * 0.5 * h, local.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen, int screenWidth, int screenHeight) const {
  const SceneObject& o = object();
  return o.position() + o.rotation().Rotate(CameraDirection(screen.x, screen.y, screenWidth, screenHeight) * screen.z);
}

Camera* Camera::Main(const World& world) {
  // Asked every frame by the renderer and every second by each despawn check; Camera is final, so
  // this looks through the scene's cameras only. No remembered answer: a camera switched back on, or
  // marked main again, takes its place in creation order at once.
  return world.FindComponentWhere<Camera>([](const Camera& c) { return c.isMain && c.IsActiveAndEnabled(); });
}

}  // namespace eng

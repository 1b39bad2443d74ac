/*
 * Supplies the value types for positions, screen points, colours and rotations, with arithmetic
 * that returns new values except in the compound assignments. A rotation starts in AngleAxis,
 * Euler chains three of them with the quaternion product, Rotate applies the result to a vector
 * and EulerAngles turns it back into degrees. Rotate relies on unit length, which AngleAxis gives
 * for a nonzero axis and the product keeps up to rounding.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace eng {

// World positions are doubles so a run of hours stays as smooth as the first minute; the renderer
// draws relative to the camera.
struct Vec3 {
  double x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
  Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator-() const { return {-x, -y, -z}; }
  Vec3 operator*(double s) const { return {x * s, y * s, z * s}; }
  Vec3 operator/(double s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(const Vec3& o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(const Vec3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vec3& operator*=(double s) { x *= s; y *= s; z *= s; return *this; }
  // Exact, with no tolerance: a computed 0.1 + 0.2 does not equal 0.3, so compare calculated
  // positions by Distance.
  bool operator==(const Vec3& o) const { return x == o.x && y == o.y && z == o.z; }
  bool operator!=(const Vec3& o) const { return !(*this == o); }
  double Length() const { return std::sqrt(x * x + y * y + z * z); }
  Vec3 Scaled(const Vec3& o) const { return {x * o.x, y * o.y, z * o.z}; }
  static double Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Order matters: x cross y gives +z, and swapping the arguments flips the sign.
  static Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static double Distance(const Vec3& a, const Vec3& b) { return (a - b).Length(); }
  // t is not clamped, so 1.5 lands half the span beyond b.
  static Vec3 Lerp(const Vec3& a, const Vec3& b, double t) { return a + (b - a) * t; }
  static Vec3 MoveTowards(const Vec3& from, const Vec3& to, double maxStep) {
    Vec3 d = to - from;
    double len = d.Length();
    // Returning the target itself lets repeated calls arrive exactly: steps of 3 towards 10 give
    // 3, 6, 9, 10. The zero test covers a negative maxStep, where d / len would otherwise divide
    // by zero.
    if (len <= maxStep || len == 0) return to;
    return from + d / len * maxStep;
  }
  Vec3 Normalized() const {
    double l = Length();
    // A zero vector stays zero, where dividing by its length would give NaN.
    return l > 0 ? *this / l : Vec3{};
  }
  static constexpr Vec3 Zero() { return {0, 0, 0}; }
  static constexpr Vec3 One() { return {1, 1, 1}; }
  static constexpr Vec3 Up() { return {0, 1, 0}; }
  static constexpr Vec3 Forward() { return {0, 0, 1}; }
};

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(float s) const { return {x * s, y * s}; }
  bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
  float Length() const { return std::sqrt(x * x + y * y); }
  static float Distance(const Vec2& a, const Vec2& b) { return (a - b).Length(); }
};

struct Vec4 {
  float x = 0, y = 0, z = 0, w = 0;
  bool operator==(const Vec4& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
  static constexpr Color Rgb(unsigned hex, float alpha = 1) {
    // 0xFF8000 gives r = 1, g = 128 / 255 (about 0.502) and b = 0; bits above the low 24 are
    // ignored.
    return {((hex >> 16) & 255) / 255.0f, ((hex >> 8) & 255) / 255.0f, (hex & 255) / 255.0f, alpha};
  }
};

// Rotation as a unit quaternion.
struct Quat {
  double x = 0, y = 0, z = 0, w = 1;
  static Quat Identity() { return {}; }
  // Degrees, applied z, then x, then y (the usual order for a y-up world).
  static Quat Euler(double xDeg, double yDeg, double zDeg);
  static Quat AngleAxis(double deg, const Vec3& axis);
  Vec3 EulerAngles() const;
  // The right operand turns first: (a * b).Rotate(v) matches a.Rotate(b.Rotate(v)), up to
  // rounding.
  Quat operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  // Expands q * v * conjugate(q) into two cross products, which holds only for a unit quaternion.
  Vec3 Rotate(const Vec3& v) const {
    Vec3 q{x, y, z};
    Vec3 t = Vec3::Cross(q, v) * 2.0;
    return v + t * w + Vec3::Cross(q, t);
  }
  bool operator==(const Quat& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
};

inline Quat Quat::AngleAxis(double deg, const Vec3& axis) {
  // A quaternion stores half the angle, hence 360 and not 180: 90 degrees becomes pi / 4.
  double half = deg * 3.14159265358979323846 / 360.0;
  Vec3 a = axis.Normalized();
  double s = std::sin(half);
  return {a.x * s, a.y * s, a.z * s, std::cos(half)};
}

inline Quat Quat::Euler(double xDeg, double yDeg, double zDeg) {
  return AngleAxis(yDeg, {0, 1, 0}) * AngleAxis(xDeg, {1, 0, 0}) * AngleAxis(zDeg, {0, 0, 1});
}

inline Vec3 Quat::EulerAngles() const {
  constexpr double kDeg = 180.0 / 3.14159265358979323846;
  double sinx = 2 * (w * x - y * z);
  // Rounding can push the sine just past 1, for which asin would return NaN.
  sinx = std::clamp(sinx, -1.0, 1.0);
  double ex = std::asin(sinx);
  double ey = std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y));
  double ez = std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z));
  // Negative angles move up a full turn, so -10 reads as 350.
  auto wrap = [](double d) { return d < 0 ? d + 360.0 : d; };
  return {wrap(ex * kDeg), wrap(ey * kDeg), wrap(ez * kDeg)};
}

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace eng

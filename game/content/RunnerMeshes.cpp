// The runner, a girl in the chosen look (shirt = primary colour, shorts = secondary), posed per clip.
#include <algorithm>
#include <cmath>

#include "game/content/MeshBuilder.h"
#include "game/content/MeshCatalog.h"
#include "game/content/MeshLibrary.h"

namespace content {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr Paint kSkin = Paint::Of(0xF1C27D);
constexpr Paint kHair = Paint::Of(0x5A3321);
constexpr Paint kShoe = Paint::Of(0xFAFAFA);
constexpr Paint kSole = Paint::Of(0x30343C);

// Joint angles in degrees; negative thigh/shoulder swings the limb forward (+z).
struct Pose {
  double lift = 0;        // whole body up, units
  double spin = 0;        // whole body about x (a roll), degrees, forward positive
  double spinPivot = 1.2; // height of the spin's axis
  double lean = 8;        // torso forward, degrees
  double thigh[2] = {0, 0}, knee[2] = {0, 0};
  double shoulder[2] = {0, 0}, elbow[2] = {0, 0};
  double armOut[2] = {8, 8};  // arms away from the body, degrees
};

void Leg(MeshBuilder& b, double x, double thigh, double knee) {
  b.Push();
  b.Translate({x, 0, 0});
  b.RotateEuler(thigh, 0, 0);
  b.Box({0, -0.35, 0}, {0.3, 0.72, 0.32}, kSkin);
  b.Box({0, -0.12, 0}, {0.34, 0.3, 0.36}, Paint::Secondary());  // shorts over the thigh
  b.Translate({0, -0.7, 0});
  b.RotateEuler(knee, 0, 0);
  b.Box({0, -0.33, 0}, {0.26, 0.68, 0.28}, kSkin);
  b.Box({0, -0.68, 0.08}, {0.32, 0.16, 0.5}, kShoe);
  b.Box({0, -0.78, 0.08}, {0.34, 0.06, 0.52}, kSole);
  b.Pop();
}

void Arm(MeshBuilder& b, double side, double shoulder, double elbow, double out) {
  b.Push();
  b.Translate({side * 0.42, 0, 0});
  b.RotateEuler(shoulder, 0, side * out);
  b.Box({0, -0.26, 0}, {0.2, 0.55, 0.22}, Paint::Primary());  // sleeve
  b.Translate({0, -0.52, 0});
  b.RotateEuler(elbow, 0, 0);
  b.Box({0, -0.24, 0}, {0.17, 0.5, 0.18}, kSkin);
  b.Pop();
}

MeshData Build(const Pose& p) {
  MeshBuilder b;
  b.Translate({0, p.lift + p.spinPivot, 0});
  b.RotateEuler(p.spin, 0, 0);
  b.Translate({0, 1.45 - p.spinPivot, 0});  // hips
  Leg(b, -0.17, p.thigh[0], p.knee[0]);
  Leg(b, 0.17, p.thigh[1], p.knee[1]);
  b.RotateEuler(p.lean, 0, 0);
  b.Box({0, 0.1, 0}, {0.62, 0.3, 0.4}, Paint::Secondary());  // shorts
  b.Box({0, 0.55, 0}, {0.7, 0.75, 0.42}, Paint::Primary());  // shirt
  b.Box({0, 0.62, 0.215}, {0.36, 0.16, 0.02}, Paint::Secondary());  // chest stripe
  b.Push();
  b.Translate({0, 0.9, 0});
  Arm(b, -1, p.shoulder[0], p.elbow[0], p.armOut[0]);
  Arm(b, 1, p.shoulder[1], p.elbow[1], p.armOut[1]);
  b.Pop();
  b.Box({0, 1.0, 0}, {0.18, 0.14, 0.18}, kSkin);  // neck
  b.Ball({0, 1.3, 0.02}, 0.33, kSkin);
  b.Box({0, 1.42, -0.05}, {0.7, 0.32, 0.62}, kHair);      // hair cap
  b.Box({0, 1.2, -0.3}, {0.66, 0.5, 0.14}, kHair);        // back of the head
  b.Box({0, 1.25, -0.5}, {0.2, 0.2, 0.3}, Paint::Primary());  // hair tie
  b.Push();
  b.Translate({0, 1.2, -0.62});
  b.RotateEuler(-25, 0, 0);
  b.Box({0, -0.3, 0}, {0.22, 0.7, 0.22}, kHair);          // ponytail
  b.Pop();
  for (double x : {-0.12, 0.12}) b.Box({x, 1.33, 0.33}, {0.07, 0.09, 0.03}, Paint::Of(0x20242C));  // eyes
  return b.Finish();
}

Pose RunPose(double t) {
  const double s = std::sin(2 * kPi * t);
  Pose p;
  p.lift = 0.12 * std::fabs(std::cos(2 * kPi * t));
  p.lean = 12;
  p.thigh[0] = -45 * s, p.thigh[1] = 45 * s;
  p.knee[0] = 15 + 55 * std::max(0.0, s), p.knee[1] = 15 + 55 * std::max(0.0, -s);
  p.shoulder[0] = 40 * s, p.shoulder[1] = -40 * s;
  p.elbow[0] = p.elbow[1] = -75;
  return p;
}

Pose JumpPose(double t) {
  // Take-off, tuck at the top, reach for the ground.
  const double tuck = std::sin(kPi * t);
  Pose p;
  p.lean = 5;
  p.thigh[0] = -30 - 50 * tuck, p.thigh[1] = 10 - 60 * tuck;
  p.knee[0] = 20 + 80 * tuck, p.knee[1] = 30 + 70 * tuck;
  p.shoulder[0] = -150 * tuck, p.shoulder[1] = -130 * tuck;
  p.elbow[0] = p.elbow[1] = -20;
  p.armOut[0] = p.armOut[1] = 20;
  return p;
}

Pose RollPose(double t) {
  Pose p;
  p.lift = -0.55;
  p.spin = 360 * t;
  p.spinPivot = 1.3;
  p.lean = 55;
  p.thigh[0] = p.thigh[1] = -110;
  p.knee[0] = p.knee[1] = 130;
  p.shoulder[0] = p.shoulder[1] = -70;
  p.elbow[0] = p.elbow[1] = -90;
  return p;
}

Pose DeathPose(double t) {
  // Knocked back off her feet, arms thrown out.
  const double k = std::min(1.0, t * 1.4);
  Pose p;
  p.spin = -85 * k;
  p.spinPivot = 0;
  p.lift = 0.3 * std::sin(kPi * k);
  p.lean = -15 * k;
  p.thigh[0] = -30 * k, p.thigh[1] = 20 * k;
  p.knee[0] = 40 * k, p.knee[1] = 10 * k;
  p.shoulder[0] = p.shoulder[1] = -120 * k;
  p.armOut[0] = p.armOut[1] = 8 + 50 * k;
  return p;
}

Pose IdlePose(double t) {
  // Standing easy, waiting for the run: a breath and a small sway of the arms.
  const double b = std::sin(2 * kPi * t);
  Pose p;
  p.lift = 0.02 * b;
  p.lean = 2;
  p.thigh[0] = -4, p.thigh[1] = 3;
  p.knee[0] = 6, p.knee[1] = 2;
  p.shoulder[0] = 6 + 3 * b, p.shoulder[1] = -4 - 3 * b;
  p.elbow[0] = p.elbow[1] = -15;
  p.armOut[0] = p.armOut[1] = 10;
  return p;
}

}  // namespace

MeshData BuildRunnerPose(int clip, int frame) {
  const int n = meshes::kRunnerPoseFrames;
  frame = frame < 0 ? 0 : (frame >= n ? n - 1 : frame);
  switch (clip) {
    case 1: return Build(JumpPose(static_cast<double>(frame) / (n - 1)));
    case 2: return Build(RollPose(static_cast<double>(frame) / n));
    case 3: return Build(DeathPose(static_cast<double>(frame) / (n - 1)));
    case 4: return Build(IdlePose(static_cast<double>(frame) / n));
    default: return Build(RunPose(static_cast<double>(frame) / n));
  }
}

MeshData BuildRunnerJetpack() {
  // Flying pose with the jetpack on her back and flames below it.
  Pose p;
  p.lean = 20;
  p.thigh[0] = -10, p.thigh[1] = 15;
  p.knee[0] = 30, p.knee[1] = 45;
  p.shoulder[0] = p.shoulder[1] = 20;
  p.armOut[0] = p.armOut[1] = 25;
  MeshData body = Build(p);
  MeshBuilder b;
  b.Translate({0, 1.45, 0});
  b.RotateEuler(20, 0, 0);
  for (double x : {-0.22, 0.22}) {
    b.Push();
    b.Translate({x, 0.15, -0.42});
    b.CylinderY(0.18, 0, 0.9, 8, Paint::Of(0xDADFE6));
    b.CylinderY(0.14, 0.9, 1.05, 8, Paint::Of(0xE63946));
    b.Box({0, -0.25, 0}, {0.2, 0.5, 0.2}, Paint::Of(0xFF9F1C));
    b.Box({0, -0.65, 0}, {0.12, 0.35, 0.12}, Paint::Of(0xFFE29A));
    b.Pop();
  }
  MeshData pack = b.Finish();
  body.vertices.insert(body.vertices.end(), pack.vertices.begin(), pack.vertices.end());
  body.ComputeBounds();
  return body;
}

MeshData BuildVantrelAura() {
  MeshBuilder b;
  b.Push();
  b.Scale({1, 1.45, 1});
  b.Ball({0, 1.1, 0}, 1.2, Paint::Of(0x7FE7FF));
  b.Pop();
  MeshData m = b.Finish();
  m.opacity = 0.35f;  // a glow around her, not a wall
  return m;
}

}  // namespace content

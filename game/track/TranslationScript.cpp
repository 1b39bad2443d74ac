/*
 * Swings the object around initialPoint by a signed offset, radius, which changes a little each
 * physics step and turns back at distance. Begin has to run before the first step, as it records
 * the centre and converts the angle.
 */
#include "game/track/TranslationScript.h"

#include <cmath>

#include "engine/render/MeshRenderer.h"

void TranslationScript::Begin() {
  if (randomDirection && world().random().Value() < 0.5f) direction = -direction;
  const eng::Vec3& p = object().localPosition();
  initialPoint = {static_cast<float>(p.x), static_cast<float>(p.y)};
  // Degrees to radians with the sign flipped: 90 becomes about -1.57, so a positive radius then
  // points down the y axis.
  angle = angle * -0.017453292f;
}

void TranslationScript::PhysicsTick() {
  if (!translate) return;
  // At the default speed this is 0.01 units a step, so 100 steps lead from the centre to an end at
  // distance 1.
  radius = radius + speed * static_cast<float>(direction) / kStepDivisor;
  if (std::fabs(radius) >= distance) {
    counter += 1;
    if (startFromBeginning) {
      if (auto* r = GetComponent<eng::MeshRenderer>()) {
        // A visible renderer is hidden at the next end and returns when counter is a multiple of
        // six: hidden at 1, shown at 6, hidden at 7, shown at 12.
        if (r->enabled())
          r->SetEnabled(false);
        else if (counter % kBlinkPeriod == 0)
          r->SetEnabled(true);
      }
    }
    direction = -direction;
  }
  eng::Vec3 p = object().localPosition();
  p.x = initialPoint.x + radius * std::cos(angle);
  p.y = initialPoint.y + radius * std::sin(angle);
  object().SetLocalPosition(p);
}

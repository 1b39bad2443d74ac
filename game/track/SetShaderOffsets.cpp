/*
 * Copies the curvature into the material once, at Begin, so a later change of platformCurveAmount
 * is not passed on from here.
 */
#include "game/track/SetShaderOffsets.h"

#include "engine/render/MeshRenderer.h"
#include "game/flow/GameManager.h"

void SetShaderOffsets::Begin() {
  static const eng::Name kOffset("_QOffset");
  auto* r = GetComponent<eng::MeshRenderer>();
  GameManager* gm = GameManager::Instance();
  if (r && r->material && gm) r->material->SetVector(kOffset, gm->platformCurveAmount);
}

/*
 * Checks a runner look's number and ownership, and puts it on by giving the shared material its
 * texture and setting the perk flags on the game manager.
 */
#include "game/store/RunnerLook.h"

#include <string>

#include "engine/Engine.h"
#include "engine/render/MaterialLibrary.h"
#include "game/flow/GameManager.h"
#include "game/save/GameStats.h"
#include "game/store/StoreKeys.h"

namespace runner_look {

bool IsLook(int look) { return look >= 0 && look < kLookCount; }

int Chosen(GameStats& stats) {
  const int look = stats.PlayerSelect();
  return IsLook(look) ? look : 0;
}

bool Owned(const eng::Prefs& prefs, int look) {
  if (look == 0) return true;
  return IsLook(look) && prefs.GetInt(store_keys::kLookBoughtPrefix + std::to_string(look), 0) == 1;
}

void Wear(GameManager& gm, int look) {
  // Colors is filled elsewhere and may be shorter than the look count, so its size is checked too.
  if (!IsLook(look) || static_cast<size_t>(look) >= gm.Colors.size() || gm.CurrentPlayerActive.empty()) return;
  eng::MaterialLibrary* lib = eng::MaterialLibrary::Find(gm.world());
  if (!lib) return;
  if (auto material = lib->Find(gm.CurrentPlayerActive.str())) material->SetTexture(gm.Colors[static_cast<size_t>(look)]);
}

void Apply(GameManager& gm, int look) {
  Wear(gm, look);
  // Both flags are rewritten, so going from look 3 to 4 clears the coin perk.
  gm.lookDoublesCoins = look == kDoubleCoinsLook;
  gm.lookDoublesScore = look == kDoubleScoreLook;
}

}  // namespace runner_look

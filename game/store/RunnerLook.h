#pragma once
#include "engine/core/Name.h"

class GameManager;
class GameStats;

namespace eng {
class Prefs;
}

// The five runner looks (0 free, 1–4 bought with coins) and what wearing one means.
namespace runner_look {

inline constexpr int kLookCount = 5;
inline constexpr int kDoubleCoinsLook = 3;  // doubles a run's coin count
inline constexpr int kDoubleScoreLook = 4;  // doubles a run's score

bool IsLook(int look);
// The saved choice; a value outside 0–4 (a damaged save) reads as 0 and is left as it is.
int Chosen(GameStats& stats);
// Whether look `look` may be worn: look 0 always, the others once "Purchase<look>" holds 1.
bool Owned(const eng::Prefs& prefs, int look);
// The runner's shared material takes the look's texture (GameManager's Colors); nothing for a
// look outside 0–4.
void Wear(GameManager& gm, int look);
// Wears the look and sets its perk: coins doubled for look 3, score for look 4, none otherwise.
void Apply(GameManager& gm, int look);

}  // namespace runner_look

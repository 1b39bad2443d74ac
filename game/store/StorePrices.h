#pragma once

// What things cost, from the settings.
namespace store_prices {

// Coins for upgrade step `step` (1–6) of any power; 0 outside.
int PowerStep(int step);
// Coins for runner look `look` (1–4); 0 for look 0 and outside.
int Look(int look);
int VantrelCharge();
// Coins a watched free-coins video pays.
int FreeCoins();

}  // namespace store_prices

/*
 * Checks numbers read from the prefs against a range and hands back a usable one, without changing
 * the stored value. Both readers return an in-range value at once; otherwise they choose a
 * replacement and pass it to Report for the log.
 */
#include "game/save/SavedNumber.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Quote.h"

namespace {

std::string FloatText(float f) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(f));
  return buf;
}

void Report(eng::Prefs& prefs, std::string_view key, const std::string& saved, const std::string& range,
            const std::string& read) {
  // This limits the warning only; later reads still get the replacement value.
  if (!prefs.FirstReport(key)) return;
  eng::Log::Warning("save data: saved " + eng::quote::Shortened(key) + " " + saved + " is outside " + range +
                    "; reading it as " + read + " (the save keeps it until the game changes it)");
}

}  // namespace

int SavedNumber::ReadInt(eng::Prefs& prefs, std::string_view key, int def, int lo, int hi, OutOfRange policy) {
  const int saved = prefs.GetInt(key, def);
  if (saved >= lo && saved <= hi) return saved;
  // With a range of 0..6, Clamp reads 9 as 6 and -2 as 0; Default reads both as def.
  const int v = policy == OutOfRange::Default ? def : saved < lo ? lo : hi;
  Report(prefs, key, std::to_string(saved), std::to_string(lo) + ".." + std::to_string(hi), std::to_string(v));
  return v;
}

float SavedNumber::ReadFloat(eng::Prefs& prefs, std::string_view key, float def, float lo, float hi, OutOfRange policy) {
  const float saved = prefs.GetFloat(key, def);
  if (saved >= lo && saved <= hi) return saved;  // false for NaN
  // NaN needs its own test: NaN < lo is false, so clamping would turn it into hi.
  const float v = policy == OutOfRange::Default || std::isnan(saved) ? def : saved < lo ? lo : hi;
  Report(prefs, key, FloatText(saved), FloatText(lo) + ".." + FloatText(hi), FloatText(v));
  return v;
}

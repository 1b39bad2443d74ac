/*
 * Keeps booleans and boolean arrays in the world's int prefs. The overloads that take a plain key
 * build a BoolPrefKeys for that one call and forward to the overloads with ready keys, which use
 * SetStored and GetStored to convert between bool and int. An array's length is read before its
 * elements, because it decides how many of them are looked up.
 */
#include "game/save/BoolPrefs.h"

#include "engine/Engine.h"

void BoolPrefs::SetStored(const std::string& storedKey, bool value) {
  eng::World::Current().prefs().SetInt(storedKey, value ? 1 : 0);
}

bool BoolPrefs::GetStored(const std::string& storedKey, bool def) {
  // SetStored writes only 0 and 1, so 2 as the fallback tells an absent key from a saved false in
  // one lookup.
  int v = eng::World::Current().prefs().GetInt(storedKey, 2);
  if (v == 2) return def;
  return v == 1;
}

void BoolPrefs::SetBool(std::string_view key, bool value) { SetBool(BoolPrefKeys(key), value); }
bool BoolPrefs::GetBool(std::string_view key, bool def) { return GetBool(BoolPrefKeys(key), def); }

void BoolPrefs::SetBoolArray(std::string_view key, const std::vector<bool>& values) {
  BoolPrefKeys keys(key);
  SetBoolArray(keys, values);
}

std::vector<bool> BoolPrefs::GetBoolArray(std::string_view key) {
  BoolPrefKeys keys(key);
  std::vector<bool> out;
  GetBoolArray(keys, out);
  return out;
}

void BoolPrefs::SetBool(const BoolPrefKeys& keys, bool value) { SetStored(keys.flag(), value); }
bool BoolPrefs::GetBool(const BoolPrefKeys& keys, bool def) { return GetStored(keys.flag(), def); }

void BoolPrefs::SetBoolArray(BoolPrefKeys& keys, const std::vector<bool>& values) {
  eng::World::Current().prefs().SetInt(keys.length(), static_cast<int32_t>(values.size()));
  // Element keys past the new length are left alone: after five values and then three, elements 3
  // and 4 stay stored but are not read.
  for (size_t i = 0; i < values.size(); ++i) SetStored(keys.element(i), values[i]);
}

void BoolPrefs::GetBoolArray(BoolPrefKeys& keys, std::vector<bool>& out) {
  out.clear();
  int length = eng::World::Current().prefs().GetInt(keys.length(), 0);
  if (length < 0 || length > kMaxArrayLength) {
    // A damaged length must not turn into a huge allocation or a negative size.
    eng::Log::Error("save data: bool array '" + keys.name() + "' has an impossible length " + std::to_string(length) +
                    "; read as empty");
    return;
  }
  out.resize(static_cast<size_t>(length), false);
  for (size_t i = 0; i < out.size(); ++i) out[i] = GetStored(keys.element(i), false);
}

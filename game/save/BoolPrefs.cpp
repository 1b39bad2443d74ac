#include "game/save/BoolPrefs.h"

#include "engine/Engine.h"

namespace {
std::string Join(std::string_view a, std::string_view b) {
  std::string s;
  s.reserve(a.size() + b.size());
  s.append(a).append(b);
  return s;
}
std::string ElementKey(std::string_view key, size_t i) {
  return Join(BoolPrefs::kArrayElementPrefix, key) + std::to_string(i);
}
}  // namespace

void BoolPrefs::SetBool(std::string_view key, bool value) {
  eng::World::Current().prefs().SetInt(Join(kBoolPrefix, key), value ? 1 : 0);
}

bool BoolPrefs::GetBool(std::string_view key, bool def) {
  int v = eng::World::Current().prefs().GetInt(Join(kBoolPrefix, key), 2);
  if (v == 2) return def;
  return v == 1;
}

void BoolPrefs::SetBoolArray(std::string_view key, const std::vector<bool>& values) {
  eng::World::Current().prefs().SetInt(Join(kArrayLengthPrefix, key), static_cast<int32_t>(values.size()));
  for (size_t i = 0; i < values.size(); ++i) SetBool(ElementKey(key, i), values[i]);
}

std::vector<bool> BoolPrefs::GetBoolArray(std::string_view key) {
  int length = eng::World::Current().prefs().GetInt(Join(kArrayLengthPrefix, key), 0);
  if (length < 0 || length > kMaxArrayLength) {
    // A damaged length must not turn into a huge allocation or a negative size.
    eng::Log::Error("save data: bool array '" + std::string(key) + "' has an impossible length " +
                    std::to_string(length) + "; read as empty");
    return {};
  }
  std::vector<bool> out(static_cast<size_t>(length), false);
  for (size_t i = 0; i < out.size(); ++i) out[i] = GetBool(ElementKey(key, i), false);
  return out;
}

#include "engine/prefs/Prefs.h"

#include <cmath>

#include "engine/core/Check.h"

namespace eng {

Prefs::Prefs() = default;

Prefs::Prefs(std::unique_ptr<PrefsBackend> backend) : backend_(std::move(backend)) {
  // A null backend is allowed: a save file that cannot be opened still leaves a playable game.
  if (!backend_) return;
  for (auto& [key, value] : backend_->LoadAll()) values_.insert_or_assign(key, std::move(value));
}

Prefs::~Prefs() = default;

bool Prefs::FirstReport(std::string_view key) {
  if (reported_.find(key) != reported_.end()) return false;
  reported_.emplace(key);
  return true;
}

bool Prefs::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

int32_t Prefs::GetInt(std::string_view key, int32_t def) const {
  auto it = values_.find(key);
  return it != values_.end() && it->second.type == PrefValue::Type::Int ? it->second.i : def;
}

float Prefs::GetFloat(std::string_view key, float def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  switch (it->second.type) {
    case PrefValue::Type::Float: return it->second.f;
    case PrefValue::Type::Int: return static_cast<float>(it->second.i);
    case PrefValue::Type::String: return def;
  }
  return def;
}

std::string Prefs::GetString(std::string_view key, std::string_view def) const {
  auto it = values_.find(key);
  return it != values_.end() && it->second.type == PrefValue::Type::String ? it->second.s : std::string(def);
}

bool Prefs::TypeOf(std::string_view key, PrefValue::Type& out) const {
  auto it = values_.find(key);
  if (it == values_.end()) return false;
  out = it->second.type;
  return true;
}

void Prefs::SetInt(std::string_view key, int32_t value) { Put(key, PrefValue::Int(value)); }

void Prefs::SetFloat(std::string_view key, float value) {
  // NaN would not survive the save file and never compares equal to itself.
  ENG_CHECK_RETURN(!std::isnan(value), , "SetFloat('" + std::string(key) + "') with NaN");
  Put(key, PrefValue::Float(value));
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    Put(key, PrefValue::String(std::string(value)));
    return;
  }
  // Written into the text the key already holds: a rewrite of a stored string makes no new one.
  PrefValue& v = it->second;
  v.type = PrefValue::Type::String;
  v.i = 0;
  v.f = 0;
  v.s.assign(value.data(), value.size());
  if (backend_) backend_->Write(it->first, v);
}

bool Prefs::StringIs(std::string_view key, std::string_view value) const {
  auto it = values_.find(key);
  return it != values_.end() && it->second.type == PrefValue::Type::String && it->second.s == value;
}

void Prefs::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  if (backend_) backend_->Erase(std::string(key));
}

void Prefs::DeleteAll() {
  values_.clear();
  if (backend_) backend_->EraseAll();
}

void Prefs::Put(std::string_view key, PrefValue v) {
  // A key already stored is changed in place: a run's writes (the coin count, a letter's flag)
  // make no new key string each time.
  auto it = values_.find(key);
  if (it != values_.end())
    it->second = std::move(v);
  else
    it = values_.emplace(std::string(key), std::move(v)).first;
  if (backend_) backend_->Write(it->first, it->second);
}

bool Prefs::Flush() { return backend_ ? backend_->Flush() : true; }

}  // namespace eng

/*
 * Applies each write and erase straight to the shared map, so other holders of it see the change
 * at once.
 */
#include "engine/prefs/MemoryPrefsBackend.h"

#include "engine/core/Check.h"

namespace eng {

MemoryPrefsBackend::MemoryPrefsBackend() : storage_(std::make_shared<Storage>()) {}

MemoryPrefsBackend::MemoryPrefsBackend(std::shared_ptr<Storage> storage) : storage_(std::move(storage)) {
  // The other methods dereference storage_ without a test, so null is replaced by an empty map.
  if (!ENG_CHECK(storage_ != nullptr, "MemoryPrefsBackend needs storage")) storage_ = std::make_shared<Storage>();
}

// Returns a copy; later writes do not alter it.
std::map<std::string, PrefValue> MemoryPrefsBackend::LoadAll() { return *storage_; }

void MemoryPrefsBackend::Write(const std::string& key, const PrefValue& value) { (*storage_)[key] = value; }

void MemoryPrefsBackend::Erase(const std::string& key) { storage_->erase(key); }

void MemoryPrefsBackend::EraseAll() { storage_->clear(); }

}  // namespace eng

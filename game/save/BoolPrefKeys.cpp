/*
 * Builds the preference keys for one named value and keeps them for reuse. The flag and length
 * keys are made at construction, the element keys on demand.
 */
#include "game/save/BoolPrefKeys.h"

#include "game/save/BoolPrefs.h"

namespace {
std::string Join(std::string_view a, std::string_view b) {
  std::string s;
  s.reserve(a.size() + b.size());
  s.append(a).append(b);
  return s;
}
}  // namespace

BoolPrefKeys::BoolPrefKeys(std::string_view name)
    : name_(name), flag_(Join(BoolPrefs::kBoolPrefix, name)), length_(Join(BoolPrefs::kArrayLengthPrefix, name)) {}

// Missing keys are appended in order, so the list size is the next index: element(2) on an empty
// list builds 0, 1 and 2.
const std::string& BoolPrefKeys::element(size_t i) {
  while (elements_.size() <= i) {
    // Element i is the bool saved under "StowBoxArray:Bool:" + name + i.
    const std::string element = Join(BoolPrefs::kArrayElementPrefix, name_) + std::to_string(elements_.size());
    elements_.push_back(Join(BoolPrefs::kBoolPrefix, element));
  }
  return elements_[i];
}

#pragma once
#include <string>
#include <string_view>
#include <vector>

// The stored keys of a bool or a bool array saved under one name (encoding: BoolPrefs), made
// once, so reading or writing it in a run builds no key string. Element keys are made as far as
// the longest array met.
class BoolPrefKeys {
 public:
  explicit BoolPrefKeys(std::string_view name);

  const std::string& name() const { return name_; }
  const std::string& flag() const { return flag_; }      // the stored key of the bool `name`
  const std::string& length() const { return length_; }  // the stored key of the array's length
  const std::string& element(size_t i);                  // the stored key of element i

 private:
  std::string name_, flag_, length_;
  std::vector<std::string> elements_;
};

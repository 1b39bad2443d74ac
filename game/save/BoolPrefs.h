#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/save/BoolPrefKeys.h"

// Booleans and boolean arrays on top of the int store. A bool is the int 1 or 0 under
// "StowBoxPlus:bool:" + key; an array keeps its length under "StowBoxArray:Bool:L:" + key and
// element i as the bool of "StowBoxArray:Bool:" + key + i.
class BoolPrefs {
 public:
  static constexpr std::string_view kBoolPrefix = "StowBoxPlus:bool:";
  static constexpr std::string_view kArrayLengthPrefix = "StowBoxArray:Bool:L:";
  static constexpr std::string_view kArrayElementPrefix = "StowBoxArray:Bool:";
  // Longest array a read accepts; a larger stored length is damaged data.
  static constexpr int kMaxArrayLength = 4096;

  static void SetBool(std::string_view key, bool value);
  // The stored 2 (or an absent key) reads as `def`; 1 is true; anything else false.
  static bool GetBool(std::string_view key, bool def = false);
  static void SetBoolArray(std::string_view key, const std::vector<bool>& values);
  static std::vector<bool> GetBoolArray(std::string_view key);

  // The same through keys made once (what a run uses): no key strings are built.
  static void SetBool(const BoolPrefKeys& keys, bool value);
  static bool GetBool(const BoolPrefKeys& keys, bool def = false);
  static void SetBoolArray(BoolPrefKeys& keys, const std::vector<bool>& values);
  // Reads into `out`, keeping its room.
  static void GetBoolArray(BoolPrefKeys& keys, std::vector<bool>& out);

 private:
  static void SetStored(const std::string& storedKey, bool value);
  static bool GetStored(const std::string& storedKey, bool def);
};

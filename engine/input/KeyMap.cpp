/*
 * Maps key names to controls, lets a player rebind them and keeps the changes in Prefs. Each
 * control owns a short ordered list of names, indexed by the enum's value with slot 0 (None) left
 * empty. Bind and Load both strip a key from every list before giving it to its new control, so a
 * lookup finds one owner. Load works on top of the bindings already there, and Save stores just
 * the lists that differ from a fresh map's.
 */
#include "engine/input/KeyMap.h"

#include <cctype>
#include <initializer_list>

#include "engine/core/Log.h"
#include "engine/core/Quote.h"
#include "engine/prefs/Prefs.h"

namespace eng {
namespace {

// Indexed by Control, so the order must follow the enum. The names also end the save keys:
// renaming one loses the bindings saved under it.
constexpr std::array<std::string_view, KeyMap::kControls> kNames{
    "", "Left", "Right", "Up", "Down", "Jump", "Roll", "Charge", "Confirm", "Back", "Pause", "Next", "Previous"};

// A list may hold at most kMaxKeys names, as ResetToDefaults copies it without a bounds check.
// Order matters: FirstKey returns the earliest keyboard name.
struct Default {
  Control control;
  std::initializer_list<std::string_view> keys;
};

// Arrows or WASD swipe, space spends a charge, Escape (or Backspace, or Android's back) goes back;
// on a gamepad the D-pad steers, A jumps, X rolls, Y spends a charge, B goes back, Start pauses.
const Default kDefaults[] = {
    {Control::Left, {"ArrowLeft", "Left", "a", "Pad Left"}},
    {Control::Right, {"ArrowRight", "Right", "d", "Pad Right"}},
    {Control::Up, {"ArrowUp", "Up", "w", "Pad Up"}},
    {Control::Down, {"ArrowDown", "Down", "s", "Pad Down"}},
    {Control::Jump, {"Pad A"}},
    {Control::Roll, {"Pad X"}},
    {Control::Charge, {"Space", "Pad Y"}},
    {Control::Confirm, {"Enter", "Return", "Keypad Enter"}},
    {Control::Back, {"Escape", "Backspace", "AC Back", "Pad B"}},
    {Control::Pause, {"p", "Pad Start"}},
    {Control::Next, {"Tab"}},
    {Control::Previous, {"Shift+Tab"}},
};

// Compares byte by byte; the casts are needed because tolower is undefined for negative char
// values.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

KeyMap::KeyMap() { ResetToDefaults(); }

void KeyMap::ResetToDefaults() {
  ++changes_;
  // Strings past count stay in the array but are not read.
  for (Keys& k : keys_) k.count = 0;
  for (const Default& d : kDefaults) {
    Keys& k = Of(d.control);
    for (std::string_view name : d.keys) k.names[static_cast<size_t>(k.count++)] = std::string(name);
  }
}

// The result views the caller's text or a literal, so it must not outlive `key`.
std::string_view KeyMap::Normalised(std::string_view key) { return key == " " ? std::string_view("Space") : key; }

// The prefix alone is no button: "Pad " has 4 bytes, "Pad A" has 5.
bool KeyMap::IsPadButton(std::string_view key) { return key.size() > 4 && SameIgnoringCase(key.substr(0, 4), "Pad "); }

// A comma would split the name when Parse reads it back. The unsigned cast lets UTF-8 bytes from
// 0x80 up pass where char is signed.
bool KeyMap::ValidKey(std::string_view key) {
  if (key.empty() || key.size() > kMaxKeyName) return false;
  for (char ch : key)
    if (ch == ',' || static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) return false;
  return true;
}

Control KeyMap::ControlFor(std::string_view key) const {
  key = Normalised(key);
  for (int c = 1; c < kControls; ++c) {
    const Keys& k = keys_[static_cast<size_t>(c)];
    for (int i = 0; i < k.count; ++i)
      if (SameIgnoringCase(k.names[static_cast<size_t>(i)], key)) return static_cast<Control>(c);
  }
  return Control::None;
}

std::string_view KeyMap::Name(Control c) {
  const size_t i = static_cast<size_t>(c);
  return i < kNames.size() ? kNames[i] : std::string_view();
}

std::string KeyMap::SaveKey(Control c) { return std::string(kSavePrefix) + std::string(Name(c)); }

// The view points into this map's own string, so use it before the bindings change.
std::string_view KeyMap::FirstKey(Control c) const {
  const Keys& k = Of(c);
  for (int i = 0; i < k.count; ++i)
    if (!IsPadButton(k.names[static_cast<size_t>(i)])) return k.names[static_cast<size_t>(i)];
  return {};
}

void KeyMap::Remove(std::string_view key) {
  for (Keys& k : keys_) {
    int w = 0;
    for (int i = 0; i < k.count; ++i) {
      if (SameIgnoringCase(k.names[static_cast<size_t>(i)], key)) continue;
      // Survivors slide down in order; the test avoids moving a string onto itself.
      if (w != i) k.names[static_cast<size_t>(w)] = std::move(k.names[static_cast<size_t>(i)]);
      ++w;
    }
    k.count = w;
  }
}

bool KeyMap::Bind(Control c, std::string_view key) {
  key = Normalised(key);
  if (c == Control::None || !ValidKey(key)) return false;
  ++changes_;
  // Done before c's list is read, so rebinding a key c already has does not list it twice.
  Remove(key);
  Keys& k = Of(c);
  Keys kept;
  kept.names[0] = std::string(key);
  kept.count = 1;
  // Keeps names of the other kind and drops those of the same kind: "Pad B" bound to Charge turns
  // {"Space", "Pad Y"} into {"Pad B", "Space"}. The new key comes first and uses one of the
  // kMaxKeys slots.
  for (int i = 0; i < k.count && kept.count < kMaxKeys; ++i)
    if (IsPadButton(k.names[static_cast<size_t>(i)]) != IsPadButton(key))
      kept.names[static_cast<size_t>(kept.count++)] = std::move(k.names[static_cast<size_t>(i)]);
  k = std::move(kept);
  return true;
}

// One bad name or a seventh key refuses the whole value, and `out` may then be partly filled.
// "a,b" gives two keys, "a,,b" fails on the empty name.
bool KeyMap::Parse(std::string_view saved, Keys& out) const {
  out.count = 0;
  if (saved.empty()) return false;  // no control is saved without a key
  while (!saved.empty()) {
    const size_t comma = saved.find(',');
    const std::string_view name = saved.substr(0, comma);
    if (!ValidKey(name) || out.count >= kMaxKeys) return false;
    out.names[static_cast<size_t>(out.count++)] = std::string(name);
    // npos + 1 wraps to 0, so without this the last name would be read again until the list was
    // full.
    if (comma == std::string_view::npos) break;
    saved.remove_prefix(comma + 1);
  }
  return out.count > 0;
}

// Order counts in the result, so Save treats a reordered list as changed.
std::string KeyMap::Joined(const Keys& k) const {
  std::string out;
  for (int i = 0; i < k.count; ++i) {
    if (i) out += ',';
    out += k.names[static_cast<size_t>(i)];
  }
  return out;
}

void KeyMap::Load(const Prefs& prefs) {
  for (int c = 1; c < kControls; ++c) {
    const std::string key = SaveKey(static_cast<Control>(c));
    if (!prefs.HasKey(key)) continue;
    const std::string saved = prefs.GetString(key);
    // Parsed aside, so a refused value leaves the control's current keys alone.
    Keys parsed;
    if (!Parse(saved, parsed)) {
      Log::Warning("Saved keys " + key + " ignored: " + quote::Quoted(saved));
      continue;
    }
    // A key saved for this control is no other control's any more.
    for (int i = 0; i < parsed.count; ++i) Remove(parsed.names[static_cast<size_t>(i)]);
    // Must follow the Remove calls, which would otherwise strip the keys just loaded. When two
    // saved values name the same key, the later control gets it.
    keys_[static_cast<size_t>(c)] = std::move(parsed);
  }
}

void KeyMap::Save(Prefs& prefs) const {
  // A newly built map holds the defaults to compare against.
  const KeyMap defaults;
  for (int c = 1; c < kControls; ++c) {
    const std::string key = SaveKey(static_cast<Control>(c));
    const std::string mine = Joined(keys_[static_cast<size_t>(c)]);
    // A control back at its defaults loses its entry, so it follows the defaults on the next load.
    if (mine == defaults.Joined(defaults.keys_[static_cast<size_t>(c)])) {
      if (prefs.HasKey(key)) prefs.DeleteKey(key);
    } else if (prefs.GetString(key) != mine || !prefs.HasKey(key)) {
      prefs.SetString(key, mine);
    }
  }
}

}  // namespace eng

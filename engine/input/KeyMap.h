#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

class Prefs;

// What a key or a gamepad button stands for. The shell decides what each does where it is: in a
// run the directions steer, in a menu they move the focus.
enum class Control : uint8_t { None, Left, Right, Up, Down, Jump, Roll, Charge, Confirm, Back, Pause, Next, Previous };

// Keys by name to controls: the browser's names ("ArrowLeft", "a", " ", "Escape"), SDL's ("Left",
// "A", "Space", "AC Back"), gamepad buttons as the shells name them ("Pad A", "Pad Left", "Pad
// Start") and "Shift+Tab". Compared without regard to case. A player can bind a key of their own to
// a control; the bindings are saved, one string per control.
class KeyMap {
 public:
  static constexpr int kControls = 13;        // None included
  static constexpr int kMaxKeys = 6;          // keys one control can have
  static constexpr size_t kMaxKeyName = 24;   // bytes; longer names are not keys
  static constexpr std::string_view kSavePrefix = "Keys";  // saved as "KeysLeft", "KeysJump", ...

  KeyMap();

  Control ControlFor(std::string_view key) const;
  // "Left", "Jump", ...; "" for None.
  static std::string_view Name(Control c);
  // The saved-data key of a control's bindings: "KeysLeft" and so on.
  static std::string SaveKey(Control c);
  // The control's first keyboard key ("ArrowLeft", "Space"), or "" when it has only pad buttons.
  std::string_view FirstKey(Control c) const;
  // `key` now does `c` and nothing else; it replaces c's keyboard keys (its gamepad buttons stay).
  // False, changing nothing, for a name that cannot be a key (empty, too long, a comma).
  bool Bind(Control c, std::string_view key);
  void ResetToDefaults();

  // Saved bindings replace the defaults; a saved value that does not read as keys is ignored.
  void Load(const Prefs& prefs);
  // Writes the bindings that differ from the defaults; removes the rest.
  void Save(Prefs& prefs) const;

  // A remap in progress: the next key pressed is bound to `c` (None: no remap).
  void Capture(Control c) {
    capturing_ = c;
    ++changes_;
  }
  Control capturing() const { return capturing_; }
  // Counts every change of a binding or of the remap in progress, for a screen that shows them.
  int changes() const { return changes_; }

  // "Space" for the browser's " ", the name itself otherwise.
  static std::string_view Normalised(std::string_view key);
  static bool IsPadButton(std::string_view key);
  // A name a key could have: 1 to kMaxKeyName bytes, no comma, no control byte.
  static bool ValidKey(std::string_view key);

 private:
  struct Keys {
    std::array<std::string, kMaxKeys> names;
    int count = 0;
  };
  bool Parse(std::string_view saved, Keys& out) const;
  std::string Joined(const Keys& k) const;
  void Remove(std::string_view key);
  Keys& Of(Control c) { return keys_[static_cast<size_t>(c)]; }
  const Keys& Of(Control c) const { return keys_[static_cast<size_t>(c)]; }

  std::array<Keys, kControls> keys_;
  Control capturing_ = Control::None;
  int changes_ = 0;
};

}  // namespace eng

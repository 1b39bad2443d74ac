#pragma once
#include <cstddef>
#include <string>

// The rows of the settings screen, in the order shown. A row is data: what it is called, how it is
// changed and where its value is saved; the screen builds its controls and operations from it, so
// a new setting is one more entry in its table.
struct SettingRow {
  enum class Kind {
    Toggle,  // On / Off: one button flips it; read and write 0 or 1
    Level,   // a bar with − and + in steps: read and write 0..kLevelSteps
    Choice,  // ‹ name ›: read and write an index into `choices`
    Action,  // a button that opens something: `act`
    Note,    // words only, across the row: what the setting above it means for the player
  };
  static constexpr int kLevelSteps = 10;

  const char* id = "";     // names the row's objects and operations ("Music": "MusicLess", "MusicMore")
  const char* label = "";  // shown beside the control
  Kind kind = Kind::Toggle;
  int page = 0;            // 0 the game's settings, 1 the controls, 2 the keys
  const char* const* choices = nullptr;  // Choice: the names, in order; Action: its button's fixed text
  int choiceCount = 0;
  // What the row does, each handed `arg` (which volume, which key): plain functions, so a row
  // costs no code of its own beyond them.
  int arg = 0;
  int (*read)(int arg) = nullptr;
  void (*write)(int arg, int value) = nullptr;
  void (*act)(int arg) = nullptr;           // Action
  std::string (*text)(int arg) = nullptr;   // Action: its button's text now (a key's name); none: fixed

  int Read() const { return read ? read(arg) : 0; }
  void Write(int value) const {
    if (write) write(arg, value);
  }
  void Act() const {
    if (act) act(arg);
  }
  std::string Text() const { return text ? text(arg) : std::string(); }

  // The operation names of its controls: the toggle or action itself, − / ‹, + / ›.
  std::string Op() const { return id; }
  std::string LessOp() const { return std::string(id) + (kind == Kind::Level ? "Less" : "Prev"); }
  std::string MoreOp() const { return std::string(id) + (kind == Kind::Level ? "More" : "Next"); }
};

// Every row, in the order shown: a table of constants.
size_t SettingRowCount();
const SettingRow& SettingRowAt(size_t i);
// The page names, by page number; a screen with one page shows no tabs.
const char* SettingPageName(int page);

#pragma once
#include <functional>
#include <string>
#include <vector>

// The rows of the settings screen, in the order shown. A row is data: what it is called, how it is
// changed and where its value is saved; the screen builds its controls and operations from it, so
// a new setting is one more entry in SettingRows().
struct SettingRow {
  enum class Kind {
    Toggle,  // On / Off: one button flips it; read and write 0 or 1
    Level,   // a bar with − and + in steps: read and write 0..kLevelSteps
    Choice,  // ‹ name ›: read and write an index into `choices`
    Action,  // a button that opens something: `act`
  };
  static constexpr int kLevelSteps = 10;

  std::string id;     // names the row's objects and operations ("Music": "MusicLess", "MusicMore")
  std::string label;  // shown beside the control
  Kind kind = Kind::Toggle;
  int page = 0;       // 0 the game's settings, 1 the controls
  std::vector<std::string> choices;  // Choice: the names, in order
  std::function<int()> read;
  std::function<void(int)> write;
  std::function<void()> act;  // Action
  std::function<std::string()> text;  // Action: its button's text now (a key's name); empty: fixed

  // The operation names of its controls: the toggle or action itself, − / ‹, + / ›.
  std::string Op() const { return id; }
  std::string LessOp() const { return id + (kind == Kind::Level ? "Less" : "Prev"); }
  std::string MoreOp() const { return id + (kind == Kind::Level ? "More" : "Next"); }
};

// Every row, made once.
const std::vector<SettingRow>& SettingRows();
// The page names, by page number; a screen with one page shows no tabs.
const std::vector<std::string>& SettingPages();

#pragma once
#include <string>
#include <string_view>

// The game's state at a glance, read from its live objects: what the web page's state() answers
// and what the headless summary line says. Every shell reads the game through this, never through
// the singletons themselves.
struct GameSnapshot {
  std::string screen = "None";    // the screen state's name, e.g. "MainMenu"
  std::string runState = "None";  // the run state's name, e.g. "Playing"
  int lane = 1;                   // the runner's target lane: 0 left, 1 middle, 2 right
  double height = 0;              // the runner's height above the track, units
  int score = 0;                  // this run's score
  int coins = 0;                  // this run's coins
  std::string summary;            // the session's end-of-run summary line; empty when nothing recorded a run
  bool racing = false;            // the run races a ghost
  int ghostLead = 0;              // while racing: the runner's lead over it, metres (negative behind)

  static GameSnapshot Take();
  // Cheap enough for a shell's every frame: the run screen is up; a run is being played on it.
  static bool OnRunScreen();
  static bool RunBeingPlayed();
  // The fields as the members of a JSON object, without its braces:
  // "screen":"MainMenu","runState":"None","lane":1,"height":0.000,"score":0,"coins":0,"summary":"",
  // "ghost":null (or the lead over the ghost, metres)
  void AppendJsonFields(std::string& out) const;
};

// `text` as a JSON string, quotes included.
void AppendJsonString(std::string& out, std::string_view text);

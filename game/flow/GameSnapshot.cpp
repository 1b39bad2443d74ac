/*
 * Copies values out of the live game objects into a plain struct and writes that struct as JSON
 * members. Take asks each source separately, so one that is absent leaves the struct's defaults in
 * place and the rest is still filled. AppendJsonFields adds to the caller's string and passes text
 * through AppendJsonString, while numbers are formatted in a local buffer.
 */
#include "game/flow/GameSnapshot.h"

#include <cstdio>

#include "game/autopilot/RunRecorder.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameStateId.h"
#include "game/flow/MyGame.h"
#include "game/ghost/GhostRunner.h"
#include "game/menus/GamePlayGUI.h"
#include "game/player/PlayerScript.h"

GameSnapshot GameSnapshot::Take() {
  GameSnapshot s;
  if (const GameManager* gm = GameManager::Instance()) s.screen = ScreenStateName(gm->currentState);
  s.runState = MyGame::Name(MyGame::gameState);
  if (const PlayerScript* runner = PlayerScript::instance()) {
    s.lane = runner->currentLane;
    s.height = runner->object().position().y;
  }
  if (const GamePlayGUI* gui = GamePlayGUI::Instance()) {
    s.score = gui->score;
    s.coins = gui->coinsCollected;
  }
  if (const RunRecorder* runs = RunRecorder::instance()) s.summary = runs->SummaryLine();
  if (const GhostRunner* ghost = GhostRunner::instance(); ghost && ghost->racing()) {
    s.racing = true;
    s.ghostLead = ghost->aheadMeters();
  }
  return s;
}

bool GameSnapshot::OnRunScreen() {
  const GameManager* gm = GameManager::Instance();
  return gm && gm->currentState == ScreenState::HUDController;
}

bool GameSnapshot::RunBeingPlayed() { return OnRunScreen() && MyGame::gameState == MyGame::GameState::Playing; }

void GameSnapshot::AppendJsonFields(std::string& out) const {
  out += "\"screen\":";
  AppendJsonString(out, screen);
  out += ",\"runState\":";
  AppendJsonString(out, runState);
  char numbers[160];
  std::snprintf(numbers, sizeof numbers, ",\"lane\":%d,\"height\":%.3f,\"score\":%d,\"coins\":%d", lane, height, score,
                coins);
  out += numbers;
  out += ",\"summary\":";
  AppendJsonString(out, summary);
  // A null keeps "no ghost" apart from a lead of 0, which means level with it.
  if (racing) {
    std::snprintf(numbers, sizeof numbers, ",\"ghost\":%d", ghostLead);
    out += numbers;
  } else {
    out += ",\"ghost\":null";
  }
}

void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  // The unsigned type matters: as signed values, UTF-8 bytes from 0x80 up would be negative, pass
  // the test below 0x20 and be escaped instead of copied.
  for (const unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  out += '"';
}

#pragma once
#include <SDL2/SDL.h>

#include <array>

#include "platform/session/PointerMap.h"
#include "platform/session/StickDirections.h"

namespace platform {
class GameSession;
}

namespace platform::desktop {

// SDL's events as the game's input: the mouse as the finger, touches as fingers, keys and game
// controller buttons by name to the session's key map (a left stick as a D-pad), focus changes as
// the application's pause. Opens each game controller as it is plugged in and closes it when it
// goes.
class DesktopInput {
 public:
  static constexpr int kMaxPads = 4;  // controllers followed at once

  DesktopInput() = default;
  ~DesktopInput();
  DesktopInput(const DesktopInput&) = delete;
  DesktopInput& operator=(const DesktopInput&) = delete;

  // `windowWidth` x `windowHeight` in window points, for touches (SDL gives them as shares).
  void SetPointerMap(const PointerMap& map, int windowWidth, int windowHeight) {
    map_ = map, windowWidth_ = windowWidth, windowHeight_ = windowHeight;
  }
  // False when the event asks to quit.
  bool Handle(const SDL_Event& e, GameSession& game);
  // Controllers open now.
  int padCount() const;
  // The first open controller, for its rumble; null when none.
  SDL_GameController* firstPad() const;

 private:
  struct Pad {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID id = -1;
    StickDirections stick;
    float x = 0, y = 0;  // the left stick, -1..1
  };
  void Added(int deviceIndex);
  void Removed(SDL_JoystickID id);
  Pad* Find(SDL_JoystickID id);

  PointerMap map_;
  int windowWidth_ = 0, windowHeight_ = 0;
  TouchSlots fingers_;
  std::array<Pad, kMaxPads> pads_{};
};

}  // namespace platform::desktop

/*
 * Turns SDL events into calls on a game session. Events come in through Handle: mouse and touch
 * positions go through the pointer map to the world's input, while keys, pad buttons and stick
 * directions become names for PressKey. Controllers sit in a fixed array where a null pointer
 * marks a free slot; Added and Removed fill and clear the slots, and later events find theirs by
 * SDL's instance id. SetPointerMap must come before the first pointer event and again when the
 * window's size changes.
 */
#include "platform/desktop/DesktopInput.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "platform/session/GameSession.h"

namespace platform::desktop {
namespace {

// Empty for a button that has no name here, which Handle takes as nothing to press.
std::string_view PadButtonName(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return pad::kA;
    case SDL_CONTROLLER_BUTTON_B: return pad::kB;
    case SDL_CONTROLLER_BUTTON_X: return pad::kX;
    case SDL_CONTROLLER_BUTTON_Y: return pad::kY;
    case SDL_CONTROLLER_BUTTON_BACK: return pad::kBack;
    case SDL_CONTROLLER_BUTTON_START: return pad::kStart;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return pad::kLeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return pad::kRightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return pad::kUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return pad::kDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return pad::kLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return pad::kRight;
    default: return {};
  }
}

// The top of SDL's axis range, which starts at -32768; a reading of 16384 becomes about 0.5.
constexpr float kAxisMax = 32767.0f;

}  // namespace

// Closing needs SDL's controller support still running, so this object must go before SDL is shut
// down.
DesktopInput::~DesktopInput() {
  for (Pad& p : pads_)
    if (p.controller) SDL_GameControllerClose(p.controller);
}

int DesktopInput::padCount() const {
  int n = 0;
  for (const Pad& p : pads_) n += p.controller ? 1 : 0;
  return n;
}

SDL_GameController* DesktopInput::firstPad() const {
  for (const Pad& p : pads_)
    if (p.controller) return p.controller;
  return nullptr;
}

DesktopInput::Pad* DesktopInput::Find(SDL_JoystickID id) {
  for (Pad& p : pads_)
    if (p.controller && p.id == id) return &p;
  return nullptr;
}

// Takes a device index, which is what SDL's added event carries; the removed, button and axis
// events carry the instance id instead.
void DesktopInput::Added(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  // A controller that is already open may be announced again, and must not take a second slot.
  if (Find(id)) return;
  // With all kMaxPads slots taken the loop runs out, the controller stays unopened and Find
  // ignores its id.
  for (Pad& p : pads_) {
    if (p.controller) continue;
    p.controller = SDL_GameControllerOpen(deviceIndex);
    if (!p.controller) {
      eng::Log::Warning(std::string("A game controller could not be opened: ") + SDL_GetError());
      return;
    }
    p.id = id;
    p.stick = StickDirections();
    p.x = p.y = 0;
    const char* name = SDL_GameControllerName(p.controller);
    eng::Log::Info(std::string("Game controller connected: ") + (name ? name : "unnamed"));
    return;
  }
}

void DesktopInput::Removed(SDL_JoystickID id) {
  if (Pad* p = Find(id)) {
    // Closed before the slot is reset, since the reset drops the pointer.
    SDL_GameControllerClose(p->controller);
    *p = Pad();
    eng::Log::Info("Game controller disconnected");
  }
}

bool DesktopInput::Handle(const SDL_Event& e, GameSession& game) {
  eng::Input& input = game.world().input();
  switch (e.type) {
    case SDL_QUIT: return false;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) input.FeedPointerDown(map_.ToGame(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      // Motion counts only with the left button held, so hovering does not act as a dragging
      // finger.
      if (e.motion.state & SDL_BUTTON_LMASK) input.FeedPointerMove(map_.ToGame(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) input.FeedPointerUp(map_.ToGame(e.button.x, e.button.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Touches come as shares of the window: 0.5 across a window 450 points wide is 225 before
      // the map.
      const eng::Vec2 p = map_.ToGame(static_cast<double>(e.tfinger.x) * windowWidth_,
                                      static_cast<double>(e.tfinger.y) * windowHeight_);
      const long long id = static_cast<long long>(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN) {
        // A negative number means there is no finger to feed, and the event is dropped; the same
        // holds for up and motion.
        if (const int finger = fingers_.Down(id); finger >= 0) input.FeedPointerDown(p, finger);
      } else if (e.type == SDL_FINGERUP) {
        if (const int finger = fingers_.Up(id); finger >= 0) input.FeedPointerUp(p, finger);
      } else if (const int finger = fingers_.Find(id); finger >= 0) {
        input.FeedPointerMove(p, finger);
      }
      break;
    }
    case SDL_KEYDOWN:
      // SDL repeats a held key; only the first press goes through.
      if (!e.key.repeat) {
        const SDL_Keycode key = e.key.keysym.sym;
        // SDL_GetKeyName says "Tab" with or without Shift, so the pair needs a name of its own.
        if (key == SDLK_TAB && (e.key.keysym.mod & KMOD_SHIFT))
          game.PressKey("Shift+Tab");
        else
          game.PressKey(SDL_GetKeyName(key));
      }
      break;
    case SDL_CONTROLLERDEVICEADDED: Added(e.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: Removed(e.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
      if (Find(e.cbutton.which))
        if (const std::string_view name = PadButtonName(e.cbutton.button); !name.empty()) game.PressKey(name);
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (Pad* p = Find(e.caxis.which)) {
        // Each event brings one axis, so the other keeps its last value and the direction is
        // judged from both. Other axes leave the switch here.
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) p->x = e.caxis.value / kAxisMax;
        else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) p->y = e.caxis.value / kAxisMax;
        else break;
        if (const std::string_view dir = p->stick.Update(p->x, p->y); !dir.empty()) game.PressKey(dir);
      }
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
        game.SetFocused(false);
      else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED)
        game.SetFocused(true);
      break;
    default: break;
  }
  return true;
}

}  // namespace platform::desktop

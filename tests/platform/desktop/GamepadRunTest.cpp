// A player with a gamepad only: from the first start's privacy question through a run to its game
// over and into a second run, every press an SDL game controller's (a virtual one), never a touch.
#ifdef VD_HAVE_DESKTOP
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "engine/scene/World.h"
#include "game/flow/GameSnapshot.h"
#include "platform/desktop/DesktopInput.h"
#include "platform/session/GameSession.h"

namespace {

using platform::GameSession;
using platform::desktop::DesktopInput;

class GamepadRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    joystick_ = SDL_JoystickOpen(device);
    ASSERT_NE(joystick_, nullptr) << SDL_GetError();
    platform::ShellOptions options;
    options.seed = 11;
    std::string err;
    session_ = GameSession::Open(options, err, /*echoLog=*/false, platform::SessionPlatform{}, /*consoleLog=*/false);
    ASSERT_TRUE(session_) << err;
    session_->SetScreenSize(390, 844);
    Pump();
    ASSERT_EQ(input_.padCount(), 1) << "the controller is opened as it comes";
  }
  void TearDown() override {
    session_.reset();
    if (joystick_) SDL_JoystickClose(joystick_);
    SDL_JoystickDetachVirtual(0);
    SDL_Quit();
  }
  void Pump() {
    SDL_Event e;
    SDL_JoystickUpdate();
    while (SDL_PollEvent(&e)) input_.Handle(e, *session_);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Pump();
      session_->Step();
    }
  }
  void Press(SDL_GameControllerButton b) {
    SDL_JoystickSetVirtualButton(joystick_, b, 1);
    Frames(1);
    SDL_JoystickSetVirtualButton(joystick_, b, 0);
    Frames(20);
  }
  void Stick(float x) {
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x * 32767));
    Frames(2);
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, 0);
    Frames(20);
  }
  // Presses `b` until `done` holds, at most `tries` times.
  bool PressUntil(SDL_GameControllerButton b, const std::function<bool(const GameSnapshot&)>& done, int tries = 12) {
    for (int i = 0; i < tries; ++i) {
      if (done(GameSnapshot::Take())) return true;
          Press(b);
      Frames(40);
    }
    return done(GameSnapshot::Take());
  }
  bool WaitFor(const std::function<bool(const GameSnapshot&)>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (done(GameSnapshot::Take())) return true;
      Frames(1);
    }
    return false;
  }

  std::string Buttons() {
    std::vector<eng::ButtonInfo> bs;
    session_->world().ui().CollectVisibleButtons(bs);
    std::string out = GameSnapshot::Take().screen + ":";
    for (const eng::ButtonInfo& b : bs) out += " " + b.name;
    return out;
  }

  bool Has(const std::string& name) { return (Buttons() + " ").find(" " + name + " ") != std::string::npos; }
  bool RingOn(const std::string& name) {
    eng::ScreenRect ring;
    if (!session_->FocusRing(ring)) return false;
    std::vector<eng::ButtonInfo> bs;
    session_->world().ui().CollectVisibleButtons(bs);
    for (const eng::ButtonInfo& b : bs)
      if (b.name == name && b.rect.x == ring.x && b.rect.y == ring.y) return true;
    return false;
  }

  SDL_Joystick* joystick_ = nullptr;
  DesktopInput input_;
  std::unique_ptr<GameSession> session_;
};

bool Playing(const GameSnapshot& s) { return s.screen == "HUDController" && s.runState == "Playing"; }

TEST_F(GamepadRunTest, APlayerWithOnlyAGamepadPlaysTwoRuns) {
  // A presses what has the focus, the biggest control when nothing had it: the privacy question's
  // Accept and its notice's OK, then on the menu the data-use question's Accept and the menu's
  // Play; B declines the double-reward offer that comes with it.
  ASSERT_TRUE(PressUntil(SDL_CONTROLLER_BUTTON_A, [](const GameSnapshot& s) { return s.screen == "MainMenu"; }, 40))
      << Buttons();
  Frames(60);
  Press(SDL_CONTROLLER_BUTTON_A);
  Frames(30);
  Press(SDL_CONTROLLER_BUTTON_A);
  Frames(30);
  ASSERT_TRUE(PressUntil(SDL_CONTROLLER_BUTTON_B, Playing)) << GameSnapshot::Take().screen;

  // The stick changes lane, the D-pad too; A jumps.
  const int lane = GameSnapshot::Take().lane;
  Stick(-1);
  EXPECT_EQ(GameSnapshot::Take().lane, lane - 1);
  Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  EXPECT_EQ(GameSnapshot::Take().lane, lane);
  SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_A, 1);
  Frames(1);
  SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_A, 0);
  Frames(10);
  EXPECT_GT(GameSnapshot::Take().height, 0.1) << "in the air";

  // Start pauses, B resumes.
  Press(SDL_CONTROLLER_BUTTON_START);
  EXPECT_NE(Buttons().find("ResumeButton"), std::string::npos) << Buttons();
  ASSERT_TRUE(PressUntil(SDL_CONTROLLER_BUTTON_B, [this](const GameSnapshot&) {
    return Buttons().find("ResumeButton") == std::string::npos;
  })) << Buttons();

  // Left alone the runner crashes; the results' Play again is reached with the D-pad and A.
  ASSERT_TRUE(WaitFor([](const GameSnapshot& s) { return s.screen == "GameOver"; }, 60 * 90));
  // The revive offer counts down to the results; the D-pad takes the focus ring to Play again.
  ASSERT_TRUE(WaitFor([this](const GameSnapshot&) { return Has("ReStartButton"); }, 60 * 15)) << Buttons();
  const auto secondRun = [](const GameSnapshot& s) { return Playing(s) && s.score < 50; };
  bool again = false;
  for (int i = 0; i < 20 && !again; ++i) {
    if (Has("NoButton") || Has("RateNoButton")) {
      Press(SDL_CONTROLLER_BUTTON_B);  // no to the rate prompt, to the double-reward offer
    } else if (Has("ReStartButton") && !RingOn("ReStartButton")) {
      Press(i < 10 ? SDL_CONTROLLER_BUTTON_DPAD_UP : SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    } else {
      Press(SDL_CONTROLLER_BUTTON_A);
    }
    Frames(30);
    again = WaitFor(secondRun, 60);
  }
  EXPECT_TRUE(again) << Buttons();
}

}  // namespace
#endif

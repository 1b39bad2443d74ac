// The desktop's vibration is the first game controller's rumble, there once one is plugged in.
#ifdef VD_HAVE_DESKTOP
#include "platform/desktop/SdlRumble.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/desktop/DesktopInput.h"
#include "platform/session/GameSession.h"

namespace {

// Counts the rumble requests and keeps the last pair of strengths. SDL hands it back as user
// through desc.userdata, so it has to outlive the attached virtual pad.
struct Motors {
  int calls = 0;
  Uint16 low = 0, high = 0;
};

// SDL's rumble callback for the virtual pad; returning 0 reports success to SDL.
int Rumble(void* user, Uint16 low, Uint16 high) {
  auto* m = static_cast<Motors*>(user);
  ++m->calls, m->low = low, m->high = high;
  return 0;
}

TEST(SdlRumbleTest, PulsesReachTheControllersMotorsOnceOneIsThere) {
  ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  platform::ShellOptions options;
  std::string err;
  auto session = platform::GameSession::Open(options, err, false, platform::SessionPlatform{}, false);
  ASSERT_TRUE(session) << err;
  {
    // The inner block destroys rumble and input before the session is reset and SDL_Quit runs.
    platform::desktop::DesktopInput input;
    platform::desktop::SdlRumble rumble(input);
    EXPECT_FALSE(rumble.Available()) << "no controller yet";
    rumble.Pulse(0.2f, 1);  // nothing to shake, and no harm

    Motors motors;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.userdata = &motors;
    desc.Rumble = Rumble;
    const int device = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device, 0) << SDL_GetError();
    // Attaching only queues events. The pad is counted once Handle has seen them, so the queue is
    // drained before the checks.
    SDL_Event e;
    while (SDL_PollEvent(&e)) input.Handle(e, *session);
    ASSERT_EQ(input.padCount(), 1);
    EXPECT_TRUE(rumble.Available());
    rumble.Pulse(0.15f, 0.5f);
    EXPECT_EQ(motors.calls, 1);
    // Half of 0xFFFF is 32767.5, so the tolerance of 2 accepts rounding either way around 0x8000,
    // which is 32768.
    EXPECT_NEAR(motors.low, 0x8000, 2);
    EXPECT_EQ(motors.low, motors.high);
    rumble.Pulse(0.15f, 7);  // out of range: full
    EXPECT_EQ(motors.low, 0xFFFF);

    SDL_JoystickDetachVirtual(device);
    while (SDL_PollEvent(&e)) input.Handle(e, *session);
    EXPECT_EQ(input.padCount(), 0) << "unplugged, it is closed";
    EXPECT_FALSE(rumble.Available());
  }
  session.reset();
  SDL_Quit();
}

}  // namespace
#endif

#include "game/missions/Timer.h"

#include <cstdio>

namespace {
constexpr int kSecondsPerDay = 24 * 60 * 60;
}

Timer::Timer() { RegisterOp("UpdateTimer", [this] { UpdateTimer(); }); }

int Timer::SecondsUntilMidnight(int secondOfDay) {
  if (secondOfDay <= 0) return 0;
  if (secondOfDay >= kSecondsPerDay) secondOfDay = kSecondsPerDay - 1;
  return kSecondsPerDay - secondOfDay;
}

void Timer::Enabled() {
  // Drawn at once, so the text is right from the first frame, even on a paused screen.
  shownLeft_ = -1;
  UpdateTimer();
  StartSequence(Count());
}

eng::Sequence Timer::Count() {
  // Real time: a paused run's panel is where a player looks at it longest. Hiding the panel ends
  // the sequence, so a second showing never adds a second count.
  for (;;) {
    co_await eng::WaitRealSeconds(kLookSeconds);
    UpdateTimer();
  }
}

void Timer::UpdateTimer() {
  // The clock is read at every look: the count stays true across a midnight, a hitch or a spell in
  // the background, where counting ticks would drift.
  const eng::LocalDateTime now = world().clock().Local();
  const int left = SecondsUntilMidnight(now.hour * 3600 + now.minute * 60 + now.second);
  if (left == shownLeft_) return;
  shownLeft_ = left;
  hours = left / 3600;
  minutes = left / 60 % 60;
  seconds = left % 60;
  eng::Text* text = timerText.get();
  if (!text) return;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%d : %02d : %02d", hours, minutes, seconds);
  text->SetText(buffer);
}

// How long a shared run's link is: a run played through swipes for three and for ten minutes,
// recorded as the shell records a player's touches, then packed into a link.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/session/ReplayLink.h"
#include "support/PilotedRun.h"

namespace {

std::string LinkOfPilotedRun(uint64_t seed, int seconds, size_t& events) {
  const std::string text = testsupport::PilotedRunReplay(seed, seconds);
  std::string error;
  const std::optional<platform::Replay> replay = platform::Replay::Parse(text, error);
  EXPECT_TRUE(replay) << error;
  if (!replay) return {};
  events = replay->events.size();
  const std::string link = platform::ReplayLink::Link("https://vantreldash.example/play/", *replay);
  const std::optional<platform::Replay> back = platform::ReplayLink::Parse(link, error);
  EXPECT_TRUE(back) << error;
  if (back) {
    EXPECT_EQ(back->events.size(), events);
  }
  std::printf("%d s of play, %zu events, %zu bytes of replay file: link of %zu characters\n", seconds, events,
              text.size(), link.size());
  return link;
}

}  // namespace

TEST(ReplayLinkSizeTest, AThreeMinuteRunFitsInTwoThousandCharacters) {
  size_t events = 0;
  const std::string link = LinkOfPilotedRun(4, 180, events);
  EXPECT_GT(events, 300u) << "the run is played by swipes";
  EXPECT_LE(link.size(), 2000u);
}

TEST(ReplayLinkSizeTest, ATenMinuteRunStaysUnderEightThousandCharacters) {
  size_t events = 0;
  const std::string link = LinkOfPilotedRun(4, 600, events);
  EXPECT_GT(events, 1000u);
  EXPECT_LT(link.size(), 8000u);
}

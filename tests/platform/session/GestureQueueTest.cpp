/*
 * Plays queued gestures into an Input frame by frame, and checks how the desktop options are split
 * from the others. BeforeFrame feeds what is due at a frame and BeginFrame then makes it readable,
 * so the tests call them in that order. Without VD_HAVE_DESKTOP none of this is compiled.
 */
#ifdef VD_HAVE_DESKTOP
#include "platform/session/GestureQueue.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "platform/desktop/DesktopOptions.h"

namespace {

using platform::GestureQueue;

TEST(GestureQueueTest, AKeySwipeIsADragOverFramesThenALift) {
  eng::Input input;
  GestureQueue q;
  q.AddSwipe(GestureQueue::Swipe::Left, 10, 450, 800);
  q.BeforeFrame(input, 9);
  input.BeginFrame();
  EXPECT_FALSE(input.GetPointerDown()) << "nothing before its frame";
  q.BeforeFrame(input, 10);
  input.BeginFrame();
  EXPECT_TRUE(input.GetPointerDown());
  EXPECT_FLOAT_EQ(input.pointerPosition().x, 225);
  for (int64_t f = 11; f <= 10 + GestureQueue::kSwipeFrames; ++f) {
    q.BeforeFrame(input, f);
    input.BeginFrame();
  }
  EXPECT_TRUE(input.GetPointerUp());
  // The drag starts at the middle, 225 of 450, and must cover more than 0.15 of the height: 120
  // pixels, so it ends left of 105.
  EXPECT_LT(input.pointerPosition().x, 225 - 0.15f * 800);
  EXPECT_TRUE(q.empty());
}

TEST(GestureQueueTest, GesturesQueueBehindEachOtherAndBurstsAreBounded) {
  GestureQueue q;
  q.AddSwipe(GestureQueue::Swipe::Up, 0, 450, 800);
  q.AddDoubleTap(0, 450, 800);
  EXPECT_GT(q.busyUntil(), GestureQueue::kSwipeFrames + GestureQueue::kDoubleTapGap);
  // A thousand requests at the same frame must not all be kept, or the game would go on swiping
  // long after the key was let go.
  for (int i = 0; i < 1000; ++i) q.AddSwipe(GestureQueue::Swipe::Down, 0, 450, 800);  // held-down key storm
  eng::Input input;
  int downs = 0;
  // The frame limit ends the loop even if the queue never empties.
  for (int64_t f = 0; f < 100000 && !q.empty(); ++f) {
    q.BeforeFrame(input, f);
    input.BeginFrame();
    downs += input.GetPointerDown();
  }
  EXPECT_TRUE(q.empty());
  EXPECT_LT(downs, 30);
}

TEST(DesktopOptionsTest, TakesItsOwnOptionsAndLeavesTheRest) {
  const platform::desktop::DesktopParse p = platform::desktop::ParseDesktopOptions({"--seed", "7", "--screenshot", "/tmp/a.png", "--window=360x640", "--seconds", "2"});
  ASSERT_TRUE(p.ok) << p.error;
  EXPECT_EQ(p.options.screenshotPath, "/tmp/a.png");
  EXPECT_EQ(p.options.width, 360);
  EXPECT_EQ(p.options.height, 640);
  // What is left keeps its order, ready for the next parser.
  EXPECT_EQ(p.rest, (std::vector<std::string>{"--seed", "7", "--seconds", "2"}));
  for (const std::vector<std::string>& bad : {std::vector<std::string>{"--screenshot"}, {"--window", "12x9000"}, {"--window=wide"}, {"--screenshot="}}) {
    const platform::desktop::DesktopParse b = platform::desktop::ParseDesktopOptions(bad);
    EXPECT_FALSE(b.ok) << bad[0];
    EXPECT_FALSE(b.error.empty());
  }
}

}  // namespace
#endif

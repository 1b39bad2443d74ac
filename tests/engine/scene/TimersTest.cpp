// Time scale, scheduled calls and timed sequences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/SequenceFrames.h"
#include "support/AllocationCounter.h"

using namespace eng;

namespace {
constexpr double kFrame = 1.0 / 60;

// Invoke finds operations by the names registered here. "A" logs the frame it ran in, so a test
// can pin the exact frame, and "Rearm" schedules another call while the due calls are being run.
struct Timed : Component {
  std::vector<std::string> log;
  Timed() {
    RegisterOp("A", [this] { log.push_back("A@" + std::to_string(world().time().frame)); });
    RegisterOp("B", [this] { log.push_back("B"); });
    RegisterOp("Rearm", [this] { Invoke("B", 0); });
  }
  // Each log entry marks the wait just passed: "s0" comes before the first suspension, "s2" needs
  // half a second of scaled time and "s3" half a second of real time.
  Sequence Steps() {
    log.push_back("s0");
    co_await NextFrame();
    log.push_back("s1@" + std::to_string(world().time().frame));
    co_await WaitSeconds(0.5);
    log.push_back("s2");
    co_await WaitRealSeconds(0.5);
    log.push_back("s3");
  }
};

void Frames(World& w, int n) {
  for (int i = 0; i < n; ++i) w.Step(kFrame);
}
}  // namespace

TEST(TimersTest, TimeScaleFreezesScaledTimeOnly) {
  World w;
  Frames(w, 60);
  w.SetTimeScale(0);
  Frames(w, 60);
  // The first 60 frames bring both clocks to 1 s; the 60 at scale 0 move only the real one, to 2
  // s.
  EXPECT_NEAR(w.time().time, 1.0, 1e-9);
  EXPECT_NEAR(w.time().realTime, 2.0, 1e-9);
  EXPECT_EQ(w.time().delta, 0);
  w.SetTimeScale(-3);
  EXPECT_EQ(w.timeScale(), 0) << "negative scales clamp to 0";
}

TEST(TimersTest, OnceRepeatingAndCancel) {
  World w;
  auto& t = w.Create("t").Add<Timed>();
  // The nanosecond taken off keeps rounding in the summed frame times from pushing the call from
  // frame 2 to frame 3.
  t.Invoke("A", 2 * kFrame - 1e-9);
  t.Invoke("A", 2 * kFrame - 1e-9);  // two pending calls of one name: each runs
  Frames(w, 3);
  EXPECT_EQ(t.log, (std::vector<std::string>{"A@2", "A@2"}));
  t.log.clear();
  t.InvokeRepeating("B", 0, 0.25);
  Frames(w, 50);  // 0.83 s: calls at 0, .25, .5 and .75 s
  EXPECT_EQ(t.log.size(), 4u);
  EXPECT_TRUE(t.IsInvoking("B"));
  t.CancelInvoke("B");
  EXPECT_FALSE(t.IsInvoking("B"));
  Frames(w, 60);
  EXPECT_EQ(t.log.size(), 4u);
}

TEST(TimersTest, RepeatingCallCarriesItsRemainder) {
  World w;
  auto& t = w.Create("t").Add<Timed>();
  // Calls fall due at 0.01, 0.06 and so on up to 0.96 s, which makes 20 within the second. Each
  // lies between two frames, so rounding cannot move one across a frame edge.
  t.InvokeRepeating("B", 0.01, 0.05);  // 0.05 s is three frames of 1/60 s
  Frames(w, 60);
  EXPECT_EQ(t.log.size(), 20u) << "no drift from restarting at each call";
}

TEST(TimersTest, CallScheduledDuringTheWalkWaitsForTheNextFrame) {
  World w;
  auto& t = w.Create("t").Add<Timed>();
  // The "B" it schedules is due at once, yet must not join the calls being run: an operation
  // rearming itself with no delay would otherwise keep that frame from ending.
  t.Invoke("Rearm", 0);
  w.Step(kFrame);
  EXPECT_TRUE(t.log.empty());
  w.Step(kFrame);
  EXPECT_EQ(t.log, (std::vector<std::string>{"B"}));
}

TEST(TimersTest, ScheduledCallsStopWithTheirComponentAndFreezeAtScaleZero) {
  World w;
  auto& o = w.Create("t");
  auto& t = o.Add<Timed>();
  t.Invoke("B", 0.1);
  w.SetTimeScale(0);
  Frames(w, 30);
  EXPECT_TRUE(t.log.empty());
  w.SetTimeScale(1);
  o.SetActive(false);
  o.SetActive(true);
  // Half a second of scaled time, five times the delay, so a call that had survived the switch-off
  // would show up in the log.
  Frames(w, 30);
  EXPECT_TRUE(t.log.empty()) << "leaving the active hierarchy cancels them";

  LogCapture log;
  t.Invoke("Nope", 0);
  Frames(w, 1);
  EXPECT_TRUE(log.Contains("unknown operation 'Nope'"));
}

TEST(TimersTest, SequencesWaitFramesScaledAndRealTime) {
  World w;
  auto& t = w.Create("t").Add<Timed>();
  // Puts the start in frame 1, so that the step after NextFrame logs frame 2.
  Frames(w, 1);
  t.StartSequence(t.Steps());
  EXPECT_EQ(t.log, (std::vector<std::string>{"s0"})) << "first step runs at once";
  Frames(w, 1);
  EXPECT_EQ(t.log.back(), "s1@2");
  w.SetTimeScale(0);
  Frames(w, 60);
  EXPECT_EQ(t.log.back(), "s1@2") << "a scaled wait is frozen at scale 0";
  w.SetTimeScale(1);
  // 25 frames are 0.42 s, short of the half second, and the 10 after them reach 0.58 s. The
  // margins keep the check clear of the exact frame in which the wait ends.
  Frames(w, 25);
  EXPECT_EQ(t.log.back(), "s1@2");
  Frames(w, 10);
  EXPECT_EQ(t.log.back(), "s2");
  w.SetTimeScale(0);
  Frames(w, 25);
  EXPECT_EQ(t.log.back(), "s2");
  Frames(w, 10);
  EXPECT_EQ(t.log.back(), "s3") << "a real-time wait runs on while paused";
  EXPECT_EQ(w.sequences().RunningCount(), 0);
}

TEST(TimersTest, SequencesDieWithTheirComponent) {
  World w;
  auto& o = w.Create("t");
  auto& t = o.Add<Timed>();
  t.StartSequence(t.Steps());
  o.SetActive(false);
  // Read without a frame in between: switching the object off ends the sequence at once, and
  // switching it on again does not resume it.
  EXPECT_EQ(w.sequences().RunningCount(), 0);
  o.SetActive(true);
  Frames(w, 5);
  EXPECT_EQ(t.log, (std::vector<std::string>{"s0"}));

  t.StartSequence(t.Steps());
  w.Destroy(o.id());
  // Destruction is deferred to the end of a frame, so the count is read only after stepping.
  Frames(w, 2);
  EXPECT_EQ(w.sequences().RunningCount(), 0);
}

TEST(TimersTest, ASequenceMayStopItselfOrDisableItsObject) {
  struct Self : Component {
    int steps = 0;
    Sequence Run() {
      ++steps;
      co_await NextFrame();
      ++steps;
      object().SetActive(false);  // kills this very sequence; it is destroyed once the step returns
      co_await NextFrame();
      ++steps;
    }
  };
  World w;
  auto& s = w.Create("s").Add<Self>();
  s.StartSequence(s.Run());
  Frames(w, 5);
  EXPECT_EQ(s.steps, 2);
  EXPECT_EQ(w.sequences().RunningCount(), 0);
}

namespace {
struct Repeating : Component {
  int done = 0;
  Sequence Short() {
    co_await WaitSeconds(0.1);
    ++done;
  }
  // A frame above the biggest kept size: it comes from the heap and still works.
  Sequence Big() {
    // The array is used on both sides of the co_await, so it has to live in the coroutine's frame
    // and makes that large; the sum shows its bytes survived the suspension.
    char scratch[3000];
    for (char& c : scratch) c = 1;
    co_await NextFrame();
    int sum = 0;
    for (char c : scratch) sum += c;
    done += sum == 3000;
  }
};
}  // namespace

TEST(TimersTest, ASequenceStartedAgainReusesTheFrameOfOneThatEnded) {
  World w;
  auto& s = w.Create("s").Add<Repeating>();
  s.StartSequence(s.Short());
  Frames(w, 10);
  ASSERT_EQ(s.done, 1);
  // Counted after one full run, which may still allocate. Ten frames are 0.17 s, past the 0.1 s
  // wait, so each sequence has ended before the next starts.
  const uint64_t before = testsupport::AllocationCount();
  for (int i = 0; i < 5; ++i) {
    s.StartSequence(s.Short());
    Frames(w, 10);
  }
  EXPECT_EQ(testsupport::AllocationCount(), before);
  EXPECT_EQ(s.done, 6);
  s.StartSequence(s.Big());
  // Two are alive together, so each needs a frame of its own; both finishing takes done from 6 to
  // 8.
  s.StartSequence(s.Big());
  Frames(w, 2);
  EXPECT_EQ(s.done, 8);
}

// A world starts with frames ready in every size class, so the first sequence of a size (a first
// flight's coin trail) allocates nothing.
TEST(TimersTest, AWorldStartsWithSequenceFramesReadyInEverySize) {
  World w;
  std::vector<void*> taken;
  // Reserved before the count is read, so that growing the vector is not mistaken for a sequence
  // frame being allocated.
  taken.reserve(SequenceFrames::kClasses * SequenceFrames::kStocked);
  const uint64_t before = testsupport::AllocationCount();
  for (size_t c = 0; c < SequenceFrames::kClasses; ++c)
    for (size_t n = 0; n < SequenceFrames::kStocked; ++n)
      taken.push_back(SequenceFrames::Take((c + 1) * SequenceFrames::kGrain));
  EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
  // The frames were taken class by class, kStocked of each, so the index divided by kStocked gives
  // the class back and each is returned with the size it was taken with.
  for (size_t i = 0; i < taken.size(); ++i)
    SequenceFrames::Give(taken[i], (i / SequenceFrames::kStocked + 1) * SequenceFrames::kGrain);
}

// The calls stay in order as they are added and as repeating ones come round again: earliest due
// first, ties in the order scheduled.
TEST(TimersTest, DueCallsRunEarliestFirstThenInTheOrderScheduled) {
  struct Named : Component {
    std::vector<std::string> log;
    Named() {
      // The lambda copies the pointer n, which stays valid because it points to a string literal.
      for (const char* n : {"R", "S", "T", "U", "V", "W"})
        RegisterOp(n, [this, n] { log.push_back(std::string(n) + "@" + std::to_string(world().time().frame)); });
    }
  };
  World w;
  auto& t = w.Create("t").Add<Named>();
  t.Invoke("T", 0.35);
  t.Invoke("S", 0.25);
  t.InvokeRepeating("R", 0, 0.3);
  t.Invoke("U", 0.25);  // the same time as S, scheduled after it
  w.Step(0.4);
  t.Invoke("V", 0.1);   // at 0.5, after R's next call at 0.3
  t.Invoke("W", 0.05);  // at 0.45
  w.Step(0.4);
  w.Step(0.4);
  // A repeating call runs at most once a frame here. At 0.4 s R's next call, due at 0.3, is
  // already late but waits for frame 2, where it precedes W at 0.45 and V at 0.5; its call for 0.6
  // then waits for frame 3.
  EXPECT_EQ(t.log, (std::vector<std::string>{"R@1", "S@1", "U@1", "T@1", "R@2", "W@2", "V@2", "R@3"}));
}

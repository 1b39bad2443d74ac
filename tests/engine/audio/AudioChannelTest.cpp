// Channels as the model of what sounds: time, mute, pause, one-shot voices and the backend events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioChannel.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioListener.h"

using namespace eng;

namespace {

// Writes each event as one line; the channel id is left out (one channel per test).
class FakeBackend : public AudioBackend {
 public:
  std::vector<std::string> events;
  void ClipStarted(ComponentId, Name clip, float volume, bool muted, bool loop) override {
    events.push_back("start " + clip.str() + " " + Num(volume) + (muted ? " muted" : "") + (loop ? " loop" : ""));
  }
  void Stopped(ComponentId) override { events.push_back("stop"); }
  void PausedChanged(ComponentId, bool paused) override { events.push_back(paused ? "pause" : "unpause"); }
  void VolumeChanged(ComponentId, float volume, bool muted) override {
    events.push_back("volume " + Num(volume) + (muted ? " muted" : ""));
  }
  void OneShot(ComponentId, int voice, Name clip, float volumeScale) override {
    events.push_back("shot " + std::to_string(voice) + " " + clip.str() + " " + Num(volumeScale));
  }
  // Hands over the lines so far and empties the list, so each check sees only what was reported
  // since the previous Take.
  std::vector<std::string> Take() {
    auto e = events;
    events.clear();
    return e;
  }

 private:
  // Whole percents keep float error out of the compared text; adding 0.5 before the cast rounds
  // correctly only for volumes that are not negative.
  static std::string Num(float v) { return std::to_string(static_cast<int>(v * 100 + 0.5f)) + "%"; }
};

using V = std::vector<std::string>;

class AudioChannelTest : public ::testing::Test {
 protected:
  AudioChannelTest() {
    // Set before the channel is made, so that nothing a channel reports can be missed.
    AudioBackend::Set(&backend);
    auto& audio = world.Create("audio");
    audio.Add<AudioListener>();
    auto& lib = audio.Add<AudioLibrary>();
    // In frames of 1/8 s, Music lasts 16, Coin 2 and Crash 8. Both forms of Add are used, the name
    // with a length and the braced entry.
    lib.Add("Music", 2.0f);
    lib.Add("Coin", 0.25f);
    lib.Add({"Crash", 1.0f});
    channel = &world.Create("source").Add<AudioChannel>();
  }
  // Runs before the members are destroyed, so the world is torn down with the fake no longer set,
  // and the global pointer does not outlive the object it points to.
  ~AudioChannelTest() override { AudioBackend::Set(nullptr); }
  // Frames of 1/8 s: exact in binary, so times compare exactly.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(0.125);
  }
  FakeBackend backend;
  World world;
  AudioChannel* channel = nullptr;
};

}  // namespace

TEST_F(AudioChannelTest, OwnClipPlaysEndsOrLoops) {
  channel->clip = "Music";
  channel->Play();
  Frames(6);
  EXPECT_TRUE(channel->isPlaying());
  EXPECT_EQ(channel->time(), 0.75f);
  // Sixteen frames in all are exactly the 2 s of Music, so the clip ends on this last frame and
  // its time goes back to 0.
  Frames(10);
  EXPECT_FALSE(channel->isPlaying()) << "a clip that does not loop ends by itself";
  EXPECT_EQ(channel->time(), 0);

  channel->loop = true;
  channel->Play();
  // 18 frames are 2.25 s, one wrap past the 2 s length, which leaves 0.25.
  Frames(18);
  EXPECT_TRUE(channel->isPlaying());
  EXPECT_EQ(channel->time(), 0.25f);
  channel->Stop();
  EXPECT_FALSE(channel->isPlaying());
  EXPECT_EQ(channel->time(), 0);
  // The clip that ran out by itself sent no event: the single "stop" comes from the Stop() call.
  EXPECT_EQ(backend.Take(), (V{"start Music 100%", "start Music 100% loop", "stop"}));
}

TEST_F(AudioChannelTest, MutedChannelPlaysOnSilently) {
  channel->clip = "Music";
  channel->mute = true;
  channel->Play();
  Frames(4);
  EXPECT_TRUE(channel->isPlaying());
  EXPECT_EQ(channel->time(), 0.5f);
  channel->mute = false;
  channel->volume = 1.5f;
  // Unmuting and the new volume fall before the same frame and are reported together, in one line.
  Frames(1);
  EXPECT_EQ(channel->time(), 0.625f);
  EXPECT_EQ(backend.Take(), (V{"start Music 100% muted", "volume 100%"})) << "volume is clamped to 0..1";
  channel->volume = 0.5f;
  Frames(1);
  Frames(1);
  EXPECT_EQ(backend.Take(), (V{"volume 50%"})) << "a change is reported once";
}

TEST_F(AudioChannelTest, RealTimeRunsAtTimeScaleZeroUntilPaused) {
  channel->clip = "Music";
  channel->Play();
  world.SetTimeScale(0);
  // Two frames still add 0.25 s at time scale 0: the channel runs on real time, and only Pause
  // holds it.
  Frames(2);
  EXPECT_EQ(channel->time(), 0.25f);
  channel->Pause();
  Frames(3);
  EXPECT_TRUE(channel->isPaused());
  EXPECT_FALSE(channel->isPlaying());
  EXPECT_EQ(channel->time(), 0.25f);
  channel->UnPause();
  Frames(1);
  EXPECT_TRUE(channel->isPlaying());
  EXPECT_EQ(channel->time(), 0.375f);
  channel->UnPause();  // not paused: nothing to report
  EXPECT_EQ(backend.Take(), (V{"start Music 100%", "pause", "unpause"}));
}

TEST_F(AudioChannelTest, RefusedPlaysWarnAndChangeNothing) {
  channel->clip = "Music";
  channel->Play();
  Frames(1);
  // Throws away the start of Music, so the final check sees only what the refused calls caused.
  backend.Take();
  struct Case {
    const char* what;
    Name clip;
    bool oneShot;
    bool switchedOff;
  };
  const Case cases[] = {
      {"not in the audio library", "Laser", false, false},
      {"not in the audio library", "Laser", true, false},
      {"no clip set", {}, false, false},
      {"switched off", "Coin", true, true},
  };
  // No frame runs inside this loop, so the time stays at exactly 0.125 unless a refused call
  // restarted or stopped Music. The switched-off case has to be last, because it disables the
  // channel for good and ends the clip the other cases look at.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogCapture log;
    if (c.switchedOff) channel->SetEnabled(false);
    if (c.oneShot) {
      channel->PlayOneShot(c.clip);
    } else {
      // Changing the clip field does not touch the sound already running; Music plays on even
      // while the field names an unknown clip or none.
      channel->clip = c.clip;
      channel->Play();
    }
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(c.what));
    if (!c.switchedOff) {
      EXPECT_EQ(channel->time(), 0.125f) << "the running clip goes on";
    }
  }
  // A refused one-shot takes up no voice.
  EXPECT_EQ(channel->activeOneShots(), 0);
  EXPECT_EQ(backend.Take(), (V{"stop"})) << "switching off stops the sound";
}

TEST_F(AudioChannelTest, NoLibraryWarns) {
  World bare;  // now the current world
  auto& lone = bare.Create("lone").Add<AudioChannel>();
  LogCapture log;
  lone.PlayOneShot("Coin");
  EXPECT_TRUE(log.Contains("no audio library"));
  // The fake is still the backend here, so an empty list means that the refused shot never reached
  // it.
  EXPECT_TRUE(backend.events.empty());
}

TEST_F(AudioChannelTest, OneShotVoicesAreBoundedAndExpire) {
  channel->volume = 0.5f;
  channel->PlayOneShot("Crash");
  // Makes Crash one frame older than the coins, so it is clearly the voice to cut when the channel
  // is full.
  Frames(1);
  // Starts at 1 because Crash already holds a voice.
  for (int i = 1; i < AudioChannel::kVoices; ++i) channel->PlayOneShot("Coin", 0.5f);
  EXPECT_EQ(channel->activeOneShots(), AudioChannel::kVoices);
  backend.Take();
  // Takes over voice 0 from Crash. The scale of 3 is reported as it is: unlike the channel's
  // volume, it is not clamped to 1.
  channel->PlayOneShot("Coin", 3);
  EXPECT_EQ(channel->activeOneShots(), AudioChannel::kVoices);
  EXPECT_EQ(backend.Take(), (V{"shot 0 Coin 300%"})) << "a full channel cuts the voice that sounded longest";

  // Two frames are the whole length of Coin. Crash would have had 0.625 s left, so a count of 0
  // also shows that it was really cut.
  Frames(2);
  EXPECT_EQ(channel->activeOneShots(), 0) << "every voice ran out";
  channel->PlayOneShot("Coin");
  EXPECT_EQ(backend.Take(), (V{"shot 0 Coin 100%"})) << "the mix is only told again after a change";
}

TEST_F(AudioChannelTest, BackendHearsEveryChangeInOrder) {
  channel->volume = 0.8f;
  channel->PlayOneShot("Coin", 0.5f);
  channel->clip = "Music";
  channel->loop = true;
  channel->Play();
  // Coin still sounds on voice 0, so Crash gets voice 1.
  channel->PlayOneShot("Crash");
  Frames(1);
  channel->mute = true;
  Frames(1);
  channel->Pause();
  channel->Stop();
  channel->Stop();  // silent already: nothing to report
  // After a stop the mix is sent again ahead of the next shot, although it is still 80% and muted
  // as last reported.
  channel->PlayOneShot("Coin");
  EXPECT_EQ(backend.Take(), (V{"volume 80%", "shot 0 Coin 50%", "start Music 80% loop", "shot 1 Crash 100%",
                               "volume 80% muted", "pause", "stop", "volume 80% muted", "shot 0 Coin 100%"}));
}

TEST_F(AudioChannelTest, PlayOnEnableAndSwitchingOffStops) {
  auto& music = world.Create("music");
  // Switched off before the channel is added, so that clip, loop and playOnEnable are all in place
  // when the channel is first enabled.
  music.SetActive(false);
  auto& ch = music.Add<AudioChannel>();
  ch.clip = "Music";
  ch.loop = true;
  ch.playOnEnable = true;
  music.SetActive(true);
  EXPECT_TRUE(ch.isPlaying());
  Frames(2);
  music.SetActive(false);
  EXPECT_FALSE(ch.isPlaying());
  music.SetActive(true);
  EXPECT_EQ(ch.time(), 0) << "on again, the clip starts over";
  // Destroying the object while its clip sounds has to report a stop too, the last line expected
  // below.
  world.Destroy(music.id());
  world.Step(0.125);
  EXPECT_EQ(backend.Take(), (V{"start Music 100% loop", "stop", "start Music 100% loop", "stop"}));
}

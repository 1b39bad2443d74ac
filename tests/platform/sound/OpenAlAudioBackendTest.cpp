#ifdef VD_HAVE_RENDER
#include "platform/sound/OpenAlAudioBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>

#include "game/content/SoundLibrary.h"

namespace {

// OpenAL Soft's silent output: the test needs no sound card.
std::unique_ptr<platform::sound::OpenAlAudioBackend> Open(bool lazily) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  return lazily ? platform::sound::OpenAlAudioBackend::CreateLazily() : platform::sound::OpenAlAudioBackend::Create();
}

// The web starts its sound with no clip made; a clip played before its turn is made on the spot.
TEST(OpenAlAudioBackendTest, ALazyBackendMakesAClipWhenFirstPlayedAndTheRestOneACall) {
  auto audio = Open(true);
  if (!audio) GTEST_SKIP() << "no OpenAL device, not even the null one";
  audio->OneShot(eng::ComponentId{}, 0, "coin", 1);
  EXPECT_EQ(audio->sourcesInUse(), 1) << "the coin sounded though no clip was made before";
  audio->ClipStarted(eng::ComponentId{}, "no_such_clip", 1, false, false);
  int more = 0;
  while (audio->MakeMoreClips()) ++more;
  EXPECT_EQ(more, static_cast<int>(std::size(content::kSoundNames)) - 1) << "the coin is not made twice";
  EXPECT_FALSE(audio->MakeMoreClips());
}

TEST(OpenAlAudioBackendTest, AWholeBackendHasEveryClipAtOnce) {
  auto audio = Open(false);
  if (!audio) GTEST_SKIP() << "no OpenAL device, not even the null one";
  EXPECT_FALSE(audio->MakeMoreClips());
  audio->OneShot(eng::ComponentId{}, 3, "jump", 0.5f);
  EXPECT_EQ(audio->sourcesInUse(), 1);
}

}  // namespace
#endif

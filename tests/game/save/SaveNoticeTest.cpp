// A save that can be read but not written: the loading screen says once that this launch's
// progress will not be kept; a writable save says nothing.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/ui/Text.h"
#include "game/save/SaveNotice.h"
#include "game/scenes/GameContent.h"
#include "support/WorldDriver.h"

namespace {

class ReadOnlyBackend : public eng::MemoryPrefsBackend {
 public:
  explicit ReadOnlyBackend(bool writable) : writable_(writable) {}
  bool writable() const override { return writable_; }

 private:
  bool writable_;
};

}  // namespace

TEST(SaveNoticeTest, TheLoadingScreenSaysSoOnlyForASaveThatCannotBeWritten) {
  for (bool writable : {false, true}) {
    SCOPED_TRACE(writable ? "writable" : "read-only");
    eng::Prefs prefs(std::make_unique<ReadOnlyBackend>(writable));
    prefs.SetInt("GDRPEnable", 1);
    eng::World world(eng::WorldConfig{.seed = 3, .prefs = &prefs});
    RegisterGame(world);
    world.LoadSceneNow(kLoadingScene);
    testsupport::StepSeconds(world, 0.5);
    eng::SceneObject* canvas = world.FindByName("Canvas");
    ASSERT_NE(canvas, nullptr);
    eng::SceneObject* notice = canvas->FindChild("SaveNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->activeInHierarchy(), !writable);
    EXPECT_EQ(notice->Get<eng::Text>()->text(), SaveNotice::kText);
    world.Shutdown();
  }
}

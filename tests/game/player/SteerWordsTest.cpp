// The hints and the tutorial speak of the way the player steers: swipes, or taps on the zones.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/menus/HudController.h"
#include "game/menus/MainMenuScreen.h"
#include "game/options/PlayerOptions.h"
#include "game/player/TutorialManager.h"
#include "game/save/GameStats.h"
#include "support/GameWorld.h"

using namespace eng;

namespace {

// Checks the wording of the menu hint, the run screen's hint and the tutorial prompts for both
// ways of steering. Each pass builds a new game world, sets the option, refreshes the menu, starts
// a run and then calls the tutorial prompts. Labels are read through LabelOf, which gives "(none)"
// when the object, its Label child or the text is missing, so a broken hint shows up as a text
// mismatch instead of a null access.
std::string LabelOf(const ObjRef& shown) {
  const SceneObject* label = shown.get() ? shown.get()->FindChild("Label") : nullptr;
  const Text* t = label ? label->Get<Text>() : nullptr;
  return t ? std::string(t->text()) : "(none)";
}

TEST(SteerWordsTest, EachHintSaysWhatToDoInTheWaysThePlayerSteers) {
  const struct {
    bool tapZones;
    const char *menu, *vantrel, *jump, *roll, *lanes;
  } cases[] = {
      {false, "Swipe to dodge, jump and roll.\nDouble tap for the Vantrel run.", "Double tap for the Vantrel run",
       "Swipe up to jump", "Swipe down to roll", "Swipe to change lane"},
      {true, "Tap a zone to dodge, jump and roll.\nTwo fingers for the Vantrel run.", "Two fingers for the Vantrel run",
       "Tap the middle high to jump", "Tap the middle low to roll", "Tap a side to change lane"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tapZones ? "tap zones" : "swipes");
    testsupport::GameWorld g;
    // Chosen on the settings screen over the menu, after the scene (and its hints) was built.
    player_options::SetTapZones(c.tapZones);
    // The menu's labels were written when the scene was built, so they have to be refreshed to
    // follow the option.
    MainMenuScreen::Instance()->RefreshLabels();
    EXPECT_EQ(MainMenuScreen::Instance()->steerHint->text(), c.menu);

    // Stored before the run starts, so that this run counts as the first one and shows its hint.
    GameManager::Instance()->gameStats->SetFirstTimeDoubleTapIconShow(0);
    ASSERT_TRUE(g.StartRun());
    HudController& hud = *HudController::Instance();
    ASSERT_TRUE(hud.doubleTapGamePlayIcon.activeSelf()) << "a first run shows the hint";
    EXPECT_EQ(LabelOf(hud.doubleTapGamePlayIcon), c.vantrel);

    TutorialManager& tutorial = *TutorialManager::Instance();
    // The tutorial is switched on by hand and each prompt called directly, so no obstacle has to
    // be reached.
    tutorial.isTutorialPlay = true;
    tutorial.JumpText();
    EXPECT_EQ(LabelOf(tutorial.upArrow), c.jump);
    tutorial.SlideText();
    EXPECT_EQ(LabelOf(tutorial.DownArrow), c.roll);
    tutorial.TiltLeftRight();
    EXPECT_EQ(LabelOf(tutorial.LeftRight), c.lanes);
    // Reset within the pass, while its world still exists: g is destroyed at the end of the loop
    // body.
    player_options::SetTapZones(false);
  }
}

}  // namespace

// The settings screen: reached from the menu's slide-out, every change saved and applied at once,
// and always left by the back key or its back button.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/audio/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/menus/MainMenuScreen.h"
#include "game/menus/MenuManager.h"
#include "game/menus/MenuOps.h"
#include "game/menus/SettingsScreen.h"
#include "game/options/OptionKeys.h"
#include "game/scenes/GameContent.h"
#include "support/GameWorld.h"

namespace {

using testsupport::GameWorld;

// The settings screen while it is shown.
BaseMenu* Settings() { return MenuManager::Instance()->LiveMenu(ScreenState::Settings); }

// Through the slide-out (left out when the settings were last closed).
void OpenSettings(GameWorld& g) {
  ASSERT_TRUE(g.OpenSettings()) << "the settings slide out with the other buttons";
  ASSERT_NE(Settings(), nullptr);
}

// What a row shows: its value, or its toggle's label.
std::string Shown(GameWorld& g, const char* row) {
  eng::SceneObject* r = g.Below(Settings()->object(), std::string("Row") + row);
  if (!r) return "<no row>";
  eng::SceneObject* value = g.Below(*r, "Value");
  if (!value)
    if (eng::SceneObject* toggle = g.Below(*r, row)) value = g.Below(*toggle, "Label");
  return value ? value->Get<eng::Text>()->text() : "<no value>";
}

ScreenState Screen() { return GameManager::Instance()->currentState; }

TEST(SettingsScreenTest, EveryKindOfRowSavesItsChangeAndAppliesItAtOnce) {
  GameWorld g;
  OpenSettings(g);
  EXPECT_EQ(Screen(), ScreenState::Settings);

  // A toggle.
  EXPECT_EQ(Shown(g, "Captions"), "Off");
  ASSERT_TRUE(g.Press("Captions"));
  EXPECT_EQ(g.prefs().GetInt(option_keys::kCaptions), 1);
  EXPECT_EQ(Shown(g, "Captions"), "On");

  // A level: three steps down, heard at once on the menu's music (level 0.4) and the effects.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(g.Press("MusicLess"));
  EXPECT_FLOAT_EQ(g.prefs().GetFloat(option_keys::kMusicVolume), 0.7f);
  EXPECT_EQ(Shown(g, "Music"), "70%");
  EXPECT_NEAR(SoundManager::Instance()->BGM->volume, 0.4f * 0.7f, 1e-5);
  ASSERT_TRUE(g.Press("EffectsMore")) << "already full: stays";
  ASSERT_TRUE(g.Press("EffectsLess"));
  EXPECT_NEAR(SoundManager::Instance()->oneshot->volume, 0.9f, 1e-5);
  EXPECT_NEAR(SoundManager::Instance()->otherLoop->volume, 0.9f, 1e-5);
  EXPECT_FLOAT_EQ(g.prefs().GetFloat(option_keys::kEffectsVolume), 0.9f);

  // A choice, going round at its ends.
  ASSERT_TRUE(g.Press("TextSizeNext"));
  EXPECT_EQ(g.prefs().GetInt(option_keys::kTextSize), 1);
  EXPECT_FLOAT_EQ(g.world().ui().textScale(), 1.25f);
  ASSERT_TRUE(g.Press("TextSizePrev"));
  ASSERT_TRUE(g.Press("TextSizePrev"));
  EXPECT_EQ(Shown(g, "TextSize"), "Largest");
  EXPECT_FLOAT_EQ(g.world().ui().textScale(), 1.5f);

  // All of it holds for the next start.
  g.world().LoadSceneNow(kGamePlayScene);
  g.Seconds(1);
  EXPECT_FLOAT_EQ(g.world().ui().textScale(), 1.5f);
  EXPECT_NEAR(SoundManager::Instance()->BGM->volume, 0.4f * 0.7f, 1e-5);
  EXPECT_NEAR(SoundManager::Instance()->oneshot->volume, 0.9f, 1e-5);
}

TEST(SettingsScreenTest, LeftByTheBackKeyOrItsButtonWithoutAskingToQuit) {
  for (bool key : {true, false}) {
    GameWorld g;
    OpenSettings(g);
    if (key) g.world().input().FeedBackKey();
    else ASSERT_TRUE(g.Press(SettingsScreen::kBackOp));
    g.Seconds(0.5);
    EXPECT_EQ(Screen(), ScreenState::MainMenu) << (key ? "back key" : "back button");
    EXPECT_EQ(Settings(), nullptr);
    EXPECT_FALSE(g.Press("ExitNoButton")) << "no quit question after leaving the settings";
    // Opened and left again: the screen is not stuck half-closed.
    OpenSettings(g);
    ASSERT_TRUE(g.Press(SettingsScreen::kBackOp));
    g.Seconds(0.2);
    EXPECT_EQ(Screen(), ScreenState::MainMenu);
  }
}

// A returning player who turned the sound off with the menu's toggle keeps silence; the settings
// show it, and raising a volume means sound again, the menu's button following.
TEST(SettingsScreenTest, TheOldSoundToggleKeepsItsMeaning) {
  GameWorld g;
  g.prefs().SetString("issoundon", "False");
  g.world().LoadSceneNow(kGamePlayScene);
  g.Seconds(1);
  EXPECT_TRUE(SoundManager::Instance()->BGM->mute);
  OpenSettings(g);
  EXPECT_EQ(Shown(g, menu_ops::kSound), "Off");
  EXPECT_EQ(Shown(g, "Effects"), "100%") << "the volumes are the player's, apart from the mute";
  ASSERT_TRUE(g.Press("EffectsLess"));
  EXPECT_EQ(g.prefs().GetString("issoundon"), "True");
  EXPECT_EQ(Shown(g, menu_ops::kSound), "On");
  for (auto* ch : {SoundManager::Instance()->BGM.get(), SoundManager::Instance()->oneshot.get()}) EXPECT_FALSE(ch->mute);
  EXPECT_EQ(MainMenuScreen::Instance()->_SoundImage->picture, MainMenuScreen::Instance()->_SoundOnSprite);

  ASSERT_TRUE(g.Press(menu_ops::kSound));
  EXPECT_EQ(g.prefs().GetString("issoundon"), "False");
  EXPECT_TRUE(SoundManager::Instance()->BGM->mute);
}

}  // namespace

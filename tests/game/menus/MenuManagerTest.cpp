// The menu registry and navigation stack, and the run coordinator's screen flow, on a small scene
// whose screens count how often they begin.
#include <gtest/gtest.h>

#include <map>

#include "engine/Engine.h"
#include "game/flow/GameManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/KeepAcrossScenes.h"
#include "game/flow/MyGame.h"
#include "game/flow/RunCarryOver.h"
#include "game/menus/BaseMenu.h"
#include "game/menus/GamePlayGUI.h"
#include "game/menus/MenuManager.h"

using namespace eng;

namespace {

// Runs the real menu, game and run managers over stub screens, then pushes, pops, crashes and
// reloads to see which copies live and what the stack holds. Each row of kScreens becomes a
// template, the scene builder makes a prototype of it for the MenuManager's list, and the screens
// on show are live copies. Begin counts into gBegins by state, so a screen made twice shows as 2.
// The map and MyGame::gameState are global and outlast a world, so SetUp resets both before it
// loads the scene.
std::map<ScreenState, int> gBegins;

struct TestScreen : BaseMenu {
  // Starts at 0 in a new copy, so a value a test writes here lasts only as long as that copy: 42
  // after a pop means the same copy, 0 a remade one.
  int field = 0;  // per-showing state
  void Begin() override { ++gBegins[state]; }
};

struct Screen {
  ScreenState state;
  bool popup;
};
// The flag decides what a push does to the screen below: a popup leaves it alive, a non-popup
// destroys its copy. CharacterSelection has no row, and the registry test needs that for its
// lookup that finds nothing.
const Screen kScreens[] = {{ScreenState::MainMenu, false},      {ScreenState::STORE, false},
                           {ScreenState::HUDController, false}, {ScreenState::GameOver, true},
                           {ScreenState::Missions, true},  {ScreenState::ExitPopUp, true}};

class MenuFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gBegins.clear();
    MyGame::gameState = MyGame::GameState::None;
    for (const Screen& s : kScreens) {
      // The name must match the one MakePrototype is given in the scene builder below, and the
      // templates must be registered before the scene is loaded, since the builder uses them.
      world.templates().Register(std::string("Screen ") + ScreenStateName(s.state), [s](World& w) {
        auto& root = w.Create(ScreenStateName(s.state));
        auto& menu = root.Add<TestScreen>();
        menu.state = s.state;
        menu.isPopup = s.popup;
        return root.id();
      });
    }
    // The builder runs again on every reload. It therefore makes a second GameManager and a second
    // RunCarryOver beside the kept ones, which is the case the reload test checks.
    world.scenes().Register("Game Play", [](World& w) {
      auto& gmObj = w.Create("GameManager");
      gmObj.SetTag("GameManager");
      gmObj.Add<GameManager>();
      gmObj.Add<KeepAcrossScenes>();
      auto& keep = w.Create("RunCarryOver");
      // Keep this spelling: the reload test counts the holders by this exact tag.
      keep.SetTag("ObjectDontDestory");
      keep.Add<RunCarryOver>();
      w.Create("Canvas").SetTag("Canvas");
      auto& mmObj = w.Create("MenuManager");
      mmObj.SetTag("MenuManager");
      auto& mm = mmObj.Add<MenuManager>();
      for (const Screen& s : kScreens) {
        ObjectId proto = w.MakePrototype(std::string("Screen ") + ScreenStateName(s.state));
        // The list holds the prototypes' menus, not the copies on screen; those are reached
        // through LiveMenu.
        mm.menus.push_back(w.Get(proto)->Get<BaseMenu>());
      }
      auto& player = w.Create("Player");
      auto& gp = w.Create("GamePlayManager").Add<GamePlayManager>();
      gp.player = player;
      w.Create("HUD").Add<GamePlayGUI>();
    });
    world.LoadSceneNow("Game Play");
    world.Step(kFrame);
  }

  MenuManager& menus() { return *MenuManager::Instance(); }
  GameManager& gm() { return *GameManager::Instance(); }
  // False both when the state has no live copy and when its copy, or a parent of it, is inactive.
  // A test that must tell these apart holds an ObjRef to the copy instead.
  bool Visible(ScreenState s) {
    BaseMenu* m = menus().LiveMenu(s);
    return m && m->object().activeInHierarchy();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }

  static constexpr double kFrame = 1.0 / 60;
  World world;
};

}  // namespace

TEST_F(MenuFlowTest, SceneStartShowsOnlyTheInitialScreen) {
  EXPECT_EQ(menus().navigationStack.size(), 1u);
  EXPECT_EQ(menus().NavigationStackPeek(), ScreenState::MainMenu);
  EXPECT_EQ(gm().currentState, ScreenState::MainMenu);
  for (const Screen& s : kScreens) EXPECT_EQ(Visible(s.state), s.state == ScreenState::MainMenu) << ScreenStateName(s.state);
  EXPECT_EQ(gBegins[ScreenState::MainMenu], 1);
  EXPECT_EQ(MyGame::gameState, MyGame::GameState::Start);
  EXPECT_FALSE(ObjRef(world.FindComponent<GamePlayManager>()->player).activeSelf()) << "runner hidden";
}

TEST_F(MenuFlowTest, PopupKeepsTheScreenBelowAliveAndPopDoesNotRemakeIt) {
  // A mark on this very copy. Together with the Begin count of 1 it shows that the pop uncovered
  // the old screen and did not build a new one.
  static_cast<TestScreen*>(menus().LiveMenu(ScreenState::MainMenu))->field = 42;
  menus().PushMenu(ScreenState::Missions);
  Frames(1);
  EXPECT_TRUE(Visible(ScreenState::MainMenu));
  EXPECT_TRUE(Visible(ScreenState::Missions));
  EXPECT_EQ(gm().previousState, ScreenState::MainMenu);
  EXPECT_EQ(gm().currentState, ScreenState::Missions);
  menus().PopMenu();
  Frames(1);
  EXPECT_FALSE(Visible(ScreenState::Missions));
  EXPECT_EQ(static_cast<TestScreen*>(menus().LiveMenu(ScreenState::MainMenu))->field, 42);
  EXPECT_EQ(gBegins[ScreenState::MainMenu], 1);
  EXPECT_EQ(gm().previousState, ScreenState::Missions);
  EXPECT_EQ(gm().currentState, ScreenState::MainMenu);
}

TEST_F(MenuFlowTest, NonPopupReplacesTheCopyAndAFreshCopyBeginsAgain) {
  // An ObjRef turns false once its object is destroyed, so it can be tested after the push, when a
  // plain reference would dangle.
  ObjRef firstCopy = menus().LiveMenu(ScreenState::MainMenu)->object();
  menus().PushMenu(ScreenState::STORE);
  Frames(1);
  EXPECT_FALSE(firstCopy) << "the hidden screen's copy is destroyed";
  EXPECT_TRUE(Visible(ScreenState::STORE));
  menus().PopMenu();
  Frames(1);
  // One Begin from the scene start and one from the pop, which had to build the menu anew.
  EXPECT_EQ(gBegins[ScreenState::MainMenu], 2);
  EXPECT_EQ(static_cast<TestScreen*>(menus().LiveMenu(ScreenState::MainMenu))->field, 0) << "fresh fields";
  EXPECT_EQ(menus().LiveMenu(ScreenState::MainMenu)->object().parent(), world.FindWithTag("Canvas")->id());
}

TEST_F(MenuFlowTest, ShowingALiveScreenOnlyActivatesIt) {
  BaseMenu* live = menus().LiveMenu(ScreenState::MainMenu);
  live->object().SetActive(false);
  // ShowMenu is handed the registered menu but must find the live copy of the same state. The
  // equal pointer below proves that no second copy was made.
  menus().ShowMenu(menus().GetMenuForState(ScreenState::MainMenu));
  EXPECT_EQ(menus().LiveMenu(ScreenState::MainMenu), live);
  EXPECT_TRUE(live->object().activeSelf());
}

TEST_F(MenuFlowTest, BackKeyPushesQuitConfirmationOnlyFromTheMainMenu) {
  world.input().FeedBackKey();
  Frames(1);
  EXPECT_EQ(menus().NavigationStackPeek(), ScreenState::ExitPopUp);
  EXPECT_EQ(menus().navigationStack.size(), 2u);
  world.input().FeedBackKey();
  Frames(1);
  EXPECT_EQ(menus().navigationStack.size(), 2u) << "no effect on the quit confirmation";
}

TEST_F(MenuFlowTest, RegistryRefusesASecondScreenForOneState) {
  LogCapture log;
  auto& extra = world.Create("Extra");
  auto& dup = extra.Add<TestScreen>();
  dup.state = ScreenState::STORE;
  menus().menus.push_back(&dup);
  // The table was filled at scene start, before the duplicate joined the list, so it is filled
  // again by hand. The duplicate stands last, and the screen registered first keeps the state.
  menus().PopulateMenuHashTable();
  EXPECT_TRUE(log.Contains("two screens registered for STORE"));
  EXPECT_NE(menus().GetMenuForState(ScreenState::STORE), &dup);
  EXPECT_EQ(menus().GetMenuForState(ScreenState::CharacterSelection), nullptr);
}

TEST_F(MenuFlowTest, MissionKeysAreSeededOnceAndNeverOverwritten) {
  for (int i = 0; i < 10; ++i) EXPECT_EQ(world.prefs().GetString("Mission" + std::to_string(i)), "locked");
  world.prefs().SetString("Mission3", "Completed");
  // The saved values outlive the scene, so the seeding runs again over existing keys and may write
  // only those that are missing. Two frames are needed: the first ends with the reload, the second
  // is the new scene's first.
  world.ReloadScene();
  Frames(2);
  EXPECT_EQ(world.prefs().GetString("Mission3"), "Completed");
}

TEST_F(MenuFlowTest, ReloadKeepsOneGameManagerAndOneHolderWithTheirValues) {
  // Compared by address after the reload, to show that the first instance survives and the copy is
  // the one to go.
  GameManager* first = &gm();
  RunCarryOver::Instance()->rateUsCounter = 5;
  world.ReloadScene();
  Frames(1);  // the reload happens at the end of this frame; the copies remove themselves next
  // The copy must not have subscribed: the live list holds the first instance's handler and the
  // new scene's MenuManager only.
  EXPECT_EQ(first->GameStateChanged.Count(), 2);
  Frames(1);
  EXPECT_EQ(world.CountWithTag("GameManager"), 1);
  EXPECT_EQ(world.CountWithTag("ObjectDontDestory"), 1);
  EXPECT_EQ(GameManager::Instance(), first);
  EXPECT_EQ(RunCarryOver::Instance()->rateUsCounter, 5);
  menus().PushMenu(ScreenState::STORE);  // raises the notification: nothing of the copy is called
  EXPECT_EQ(gm().currentState, ScreenState::STORE);
}

TEST_F(MenuFlowTest, CrashPushesGameOverOnceOneSecondLater) {
  GamePlayManager& gp = *GamePlayManager::Instance();
  // The HUD is no popup, so the main menu's copy goes, but its entry stays on the stack: the size
  // is now 2.
  menus().PushMenu(ScreenState::HUDController);
  MyGame::gameState = MyGame::GameState::Playing;
  gp.StartGame();
  EXPECT_EQ(MyGame::gameState, MyGame::GameState::Playing);
  gp.GameIsOver();
  // A second crash report within the delay must not queue another push; the stack size at the end
  // would be 4 instead of 3.
  gp.GameIsOver();
  EXPECT_EQ(MyGame::gameState, MyGame::GameState::GameOver);
  // 55 frames are about 0.92 s and the 10 after them make about 1.08 s, so the two checks close in
  // on the one-second delay from both sides.
  Frames(55);
  EXPECT_FALSE(Visible(ScreenState::GameOver));
  Frames(10);
  EXPECT_TRUE(Visible(ScreenState::GameOver));
  EXPECT_TRUE(Visible(ScreenState::HUDController)) << "game over is a popup over the run";
  EXPECT_EQ(menus().navigationStack.size(), 3u) << "pushed once";
}

TEST_F(MenuFlowTest, PlayAgainReloadStartsTheRunAtOnceAndHomeReloadOpensTheMenu) {
  RunCarryOver::Instance()->checkFromGameOver = true;
  world.ReloadScene();
  Frames(2);
  EXPECT_EQ(gm().currentState, ScreenState::HUDController);
  EXPECT_TRUE(Visible(ScreenState::HUDController));
  EXPECT_FALSE(Visible(ScreenState::MainMenu));
  // The flag serves one reload and is cleared by it. That is why the second reload below, with
  // nothing set, lands on the main menu.
  EXPECT_FALSE(RunCarryOver::Instance()->checkFromGameOver);
  EXPECT_TRUE(ObjRef(GamePlayManager::Instance()->player).activeSelf());

  world.ReloadScene();
  Frames(2);
  EXPECT_EQ(gm().currentState, ScreenState::MainMenu);
  EXPECT_FALSE(ObjRef(GamePlayManager::Instance()->player).activeSelf());
}

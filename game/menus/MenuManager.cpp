/*
 * Keeps the game's screens on a navigation stack whose top is the screen in front. Begin indexes
 * the registered screens by state, takes over a stack saved for this scene, and shows its top or
 * pushes the initial state. Pushes and pops change the stack, inform GameManager, show the screen
 * and then record the previous and current state. Showing and hiding has two modes: Objects
 * switches the registered screens themselves on and off, while the other treats them as templates,
 * with createdMenus tracking the live copies.
 */
#include "game/menus/MenuManager.h"

#include "game/flow/GameManager.h"
#include "game/menus/BaseMenu.h"

eng::InstanceCache<MenuManager> MenuManager::instance_;

MenuManager* MenuManager::Instance() { return instance_.Find(); }

void MenuManager::Init() {
  if (world().CountWithTag(kTag) > 1) world().Destroy(objectId());
  // A duplicate's handler is dropped with it: the notification never calls a destroyed component.
  if (GameManager* gm = GameManager::Instance())
    gm->GameStateChanged.Subscribe(id(), [this](ScreenState g) { HandleGameStateChanged(g); });
}

void MenuManager::Begin() {
  // Portrait is the only orientation the shells offer, so there is nothing to set here.
  PopulateMenuHashTable();
  // The order matters: the table must be filled before the top state can be looked up, and hiding
  // everything must come before the first show, or it would hide that screen too.
  InitializeNavigationStack();
  HideAllMenus();
  if (!navigationStack.empty()) {
    // A restored stack is only shown, without informing GameManager or recording a state; the
    // initial screen gets both through PushMenu.
    ShowMenu(GetMenuForState(navigationStack.top()));
  } else if (GameManager* gm = GameManager::Instance()) {
    PushMenu(gm->initialState);
  }
}

void MenuManager::HandleGameStateChanged(ScreenState) {}

void MenuManager::PopulateMenuHashTable() {
  menuTable.clear();
  createdMenus.clear();
  for (const auto& ref : menus) {
    BaseMenu* m = ref.get();
    if (!m) continue;
    eng::Log::Info(std::string("Creating Menu ") + ScreenStateName(m->state));
    if (menuTable.count(m->state)) {
      eng::Log::Error(std::string("two screens registered for ") + ScreenStateName(m->state) +
                      "; the second is ignored");
      continue;
    }
    menuTable[m->state] = m;
    // Whatever state the layout saved, each accepted screen ends up inactive.
    m->object().SetActive(true);
    m->object().SetActive(false);
  }
}

void MenuManager::InitializeNavigationStack() {
  navigationStack = {};
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  auto& saved = gm->navigationManager.navigationStacks;
  auto it = saved.find(world().sceneName());
  if (it != saved.end()) {
    // A saved stack is used once: it is moved out and its entry erased, so the next load of this
    // scene starts afresh unless a stack is saved again.
    navigationStack = std::move(it->second);
    saved.erase(it);
  }
}

BaseMenu* MenuManager::GetMenuForState(ScreenState g) const {
  auto it = menuTable.find(g);
  return it == menuTable.end() ? nullptr : it->second.get();
}

// What counts as live depends on the mode: the registered screen if it is active, or else the copy
// made from it. GetMenuForState returns the registered screen in both modes.
BaseMenu* MenuManager::LiveMenu(ScreenState g) const {
  if (mode == Mode::Objects) {
    BaseMenu* m = GetMenuForState(g);
    return m && m->object().activeSelf() ? m : nullptr;
  }
  auto it = createdMenus.find(g);
  return it == createdMenus.end() ? nullptr : it->second.get();
}

void MenuManager::InformGameManager(ScreenState g) {
  if (GameManager* gm = GameManager::Instance()) gm->ChangeGameStateTo(g);
}

void MenuManager::PushMenu(ScreenState g) {
  BaseMenu* menu = GetMenuForState(g);
  ENG_CHECK_RETURN(menu != nullptr, , std::string("push of an unregistered screen ") + ScreenStateName(g));
  // A popup leaves the screen below it visible. The check above comes first, so pushing an
  // unregistered state changes neither the stack nor the screen.
  if (!menu->isPopup && !navigationStack.empty()) HideMenu(GetMenuForState(navigationStack.top()));
  navigationStack.push(g);
  InformGameManager(g);
  ShowMenu(menu);
  if (GameManager* gm = GameManager::Instance()) {
    // The old state has to be copied before the next line overwrites it.
    gm->previousState = gm->currentState;
    gm->currentState = g;
  }
}

void MenuManager::PopMenu() {
  // Two entries are the minimum, so that a screen is left to show after the pop.
  ENG_CHECK_RETURN(navigationStack.size() >= 2, , "pop needs a screen below the front one");
  HideMenu(GetMenuForState(navigationStack.top()));
  navigationStack.pop();
  ScreenState a = navigationStack.top();
  InformGameManager(a);
  // After a popup this screen may still be visible; ShowMenu then runs its appear callbacks again,
  // so they must tolerate repeats.
  ShowMenu(GetMenuForState(a));
  if (GameManager* gm = GameManager::Instance()) {
    gm->previousState = gm->currentState;
    gm->currentState = a;
  }
}

void MenuManager::PopMenuToState(ScreenState g) {
  ENG_CHECK_RETURN(!navigationStack.empty(), , "pop to a state on an empty stack");
  HideMenu(GetMenuForState(navigationStack.top()));
  // The target is hidden as well and then shown anew. With MainMenu, STORE, MissionPannel on the
  // stack and MainMenu as the target, all three are hidden from the top down, and ShowMenu brings
  // MainMenu back. If g is not on the stack, it is emptied and nothing is shown, so callers must
  // know that g is there.
  while (navigationStack.top() != g) {
    navigationStack.pop();
    ENG_CHECK_RETURN(!navigationStack.empty(), , std::string("pop to a state not on the stack: ") + ScreenStateName(g));
    HideMenu(GetMenuForState(navigationStack.top()));
  }
  InformGameManager(g);
  ShowMenu(GetMenuForState(g));
  // Recorded like a push or pop, so the top of the stack and the current state stay equal.
  if (GameManager* gm = GameManager::Instance()) {
    gm->previousState = gm->currentState;
    gm->currentState = g;
  }
}

void MenuManager::PurgeNavigationStack() {
  while (!navigationStack.empty()) navigationStack.pop();  // a new std::stack would allocate its storage again
  // The saved stack goes too, or the next load of this scene would restore it.
  if (GameManager* gm = GameManager::Instance()) gm->navigationManager.navigationStacks.erase(world().sceneName());
}

ScreenState MenuManager::NavigationStackPeek() const {
  ENG_CHECK_RETURN(!navigationStack.empty(), ScreenState::MainMenu, "peek on an empty navigation stack");
  return navigationStack.top();
}

void MenuManager::ShowMenu(BaseMenu* bm) {
  ENG_CHECK_RETURN(bm != nullptr, , "show of a missing screen");
  if (mode == Mode::Objects) {
    bm->MenuWillAppear();
    bm->object().SetActive(true);
    bm->MenuDidAppear();
    return;
  }
  // A copy that is still live is shown again, so a state doesn't get a second one.
  if (BaseMenu* live = LiveMenu(bm->state)) {
    live->MenuWillAppear();
    live->object().SetActive(true);
    live->MenuDidAppear();
    return;
  }
  ScreenState state = bm->state;
  eng::ObjectId copyId = world().InstantiateCopyOf(bm->objectId());
  eng::SceneObject* copy = world().Get(copyId);
  if (!copy) return;
  cam = world().FindWithTag(kCanvasTag);
  copy->SetParent(cam.id(), false);
  // Scale and position are reset under the canvas, so the template's own values don't shift or
  // resize the copy.
  copy->SetLocalScale(eng::Vec3::One());
  copy->SetLocalPosition(eng::Vec3::Zero());
  BaseMenu* menu = copy->Get<BaseMenu>();
  ENG_CHECK_RETURN(menu != nullptr, , "a screen template without a screen component");
  menu->MenuWillAppear();
  copy->SetActive(true);
  menu->MenuDidAppear();
  // LiveMenu and HideMenu find the copy through this entry. Without it the next show would make
  // another copy, and a hide would do nothing.
  createdMenus[state] = menu;
}

void MenuManager::HideMenu(BaseMenu* bm) {
  ENG_CHECK_RETURN(bm != nullptr, , "hide of a missing screen");
  if (mode == Mode::Objects) {
    bm->MenuWillDisappear();
    bm->object().SetActive(false);
    bm->MenuDidDisappear();
    return;
  }
  auto it = createdMenus.find(bm->state);
  // No entry means there is no copy to hide. That is the case for each screen in Begin's
  // HideAllMenus, because the table of copies has just been cleared.
  if (it == createdMenus.end()) return;
  BaseMenu* live = it->second.get();
  // Erased before the callbacks run, so a callback that hides the same state again finds no entry
  // and the copy isn't taken down twice.
  createdMenus.erase(it);
  if (!live) return;
  live->MenuWillDisappear();
  live->object().SetActive(false);
  live->MenuDidDisappear();
  world().Destroy(live->objectId());
}

void MenuManager::ShowMenuAtState(ScreenState g) { ShowMenu(GetMenuForState(g)); }
void MenuManager::HideMenuAtState(ScreenState g) { HideMenu(GetMenuForState(g)); }

void MenuManager::HideAllMenus() {
  // In Objects mode the disappear callbacks run even for screens that were not showing, so
  // overrides can't assume an earlier appearance.
  for (auto& [state, menu] : menuTable)
    if (menu) HideMenu(menu.get());
}

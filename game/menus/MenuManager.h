#pragma once
#include <map>
#include <stack>
#include <vector>

#include "engine/Engine.h"
#include "game/flow/GameStateId.h"

class BaseMenu;

// The registry of the scene's screens and the navigation stack that drives the screen state: each
// push and pop tells GameManager the new state and then records it as GameManager::currentState.
class MenuManager : public eng::Component {
 public:
  static constexpr const char* kTag = "MenuManager";  // on its object; a second one removes itself
  static constexpr const char* kCanvasTag = "Canvas";  // the canvas the screens are shown under

  // How `menus` are held.
  enum class Mode : int32_t {
    Templates = 0,  // each screen is a template: showing makes a copy, hiding destroys it
    Objects = 1,    // each screen is an object of the scene: showing and hiding switch it
  };

  static MenuManager* Instance();

  // ---- fields, in declaration order
  eng::ObjRef cam;                           // the "Canvas" object the last copy went under
  std::vector<eng::Ref<BaseMenu>> menus;     // every screen (templates or objects); set with the scene
  Mode mode = Mode::Templates;               // set with the scene
  std::map<ScreenState, eng::Ref<BaseMenu>> menuTable;     // the registry, by state
  std::stack<ScreenState> navigationStack;                 // top = the screen in front
  std::map<ScreenState, eng::Ref<BaseMenu>> createdMenus;  // live copies (Templates only)

  // ---- operations
  void PushMenu(ScreenState g);
  void PopMenu();
  void PopMenuToState(ScreenState g);
  void PurgeNavigationStack();
  ScreenState NavigationStackPeek() const;
  BaseMenu* GetMenuForState(ScreenState g) const;
  void ShowMenu(BaseMenu* bm);
  void HideMenu(BaseMenu* bm);
  void ShowMenuAtState(ScreenState g);
  void HideMenuAtState(ScreenState g);
  void HideAllMenus();
  void InformGameManager(ScreenState g);
  void PopulateMenuHashTable();
  void InitializeNavigationStack();
  void HandleGameStateChanged(ScreenState g);

  // The live screen of a state: the copy in Templates mode, the object in Objects mode; none
  // when it is not shown.
  BaseMenu* LiveMenu(ScreenState g) const;

  void Init() override;
  void Begin() override;

 private:
  static eng::InstanceCache<MenuManager> instance_;
};

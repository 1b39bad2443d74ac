#pragma once
#include "game/menus/BaseMenu.h"

namespace eng {
class Text;
}

// The main menu: the first screen of every scene load that is not a play-again reload. For now it
// starts runs (through the loading overlay and its double-reward offer), grants a new player's
// Vantrel charges, applies the sound setting and plays the menu music; the store, characters,
// missions, daily word and offer controls come with their screens.
class MainMenuScreen : public BaseMenu {
 public:
  MainMenuScreen();
  static MainMenuScreen* Instance();

  eng::ObjRef mainitmes;              // the menu's own items, hidden when a run starts; set with the layout
  eng::ObjRef Loading;                // full-screen loading overlay
  eng::ObjRef popup2xLoading;         // the double-reward offer shown over it
  eng::Ref<eng::Text> highScoreText;  // best score
  eng::Ref<eng::Text> coinsText;      // coin balance

  void PlayButtonClicked();         // banners for the overlay; shows Loading and the offer
  void OnNoButtonClicked();         // declines the offer (or a double-reward video ended): run in 4 s
  void OnRewardedVideo2xClicked();  // asks for the double-reward video
  void GameStartAfterAnim();        // starts the run

  void Begin() override;

 private:
  static eng::Ref<MainMenuScreen> instance_;
  bool starting_ = false;  // the run start is scheduled
};

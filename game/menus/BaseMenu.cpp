/*
 * Registers the back and forward actions by name. The operations call virtual methods, so a
 * screen's override runs without being registered again.
 */
#include "game/menus/BaseMenu.h"

#include "game/menus/MenuManager.h"

BaseMenu::BaseMenu() {
  RegisterOp("BackBtnPressed", [this] { BackBtnPressed(); });
  RegisterOp("NextButtonPressed", [this] { NextButtonPressed(); });
}

void BaseMenu::BackBtnPressed() {
  if (MenuManager* m = MenuManager::Instance()) m->PopMenu();
}

void BaseMenu::NextButtonPressed() {}

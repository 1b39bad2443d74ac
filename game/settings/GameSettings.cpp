/*
 * Holds the one settings object, built with its defaults on the first call and shared by
 * reference.
 */
#include "game/settings/GameSettings.h"

GameSettings& Settings() {
  static GameSettings settings;
  return settings;
}

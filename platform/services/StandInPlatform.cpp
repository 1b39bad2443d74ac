/*
 * Answers identity questions from the game settings, looked up at each call, and refuses calls to
 * Android. A refusal is told twice: the class in `error` for the caller, class and method in the
 * log.
 */
#include "platform/services/StandInPlatform.h"

#include "engine/core/Log.h"
#include "game/settings/GameSettings.h"

namespace platform {

std::string SettingsAppInfo::Identifier() const { return Settings().appIdentifier; }
std::string SettingsAppInfo::ProductName() const { return Settings().productName; }

bool NoAndroidBridge::CallStatic(std::string_view className, std::string_view method, std::string& error) {
  error = "no Android class " + std::string(className) + " on this platform";
  eng::Log::Info("Android bridge: " + std::string(className) + "." + std::string(method) + "() not available here");
  return false;
}

}  // namespace platform

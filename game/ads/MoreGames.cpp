/*
 * Opens a store link built from the settings prefix and the given id, joined unescaped, and hides
 * the popup's own object on the cross.
 */
#include "game/ads/MoreGames.h"

#include "engine/services/LinkOpener.h"
#include "game/settings/GameSettings.h"

MoreGames::MoreGames() {
  RegisterOp(kOnMoreGamesCross, [this] { OnMoreGamesCross(); });
}

void MoreGames::GameClicked(const std::string& id) {
  const std::string url = Settings().moreGamesUrl + id;
  if (eng::LinkOpener* links = world().services().links)
    links->Open(url);
  else
    eng::Log::Warning("no link opener: " + url + " not opened");
}

void MoreGames::OnMoreGamesCross() { object().SetActive(false); }

/*
 * Turns a replay file into a share link: the file is read up to a size cap, parsed into a Replay
 * and encoded onto the page address from the settings. Refusals print only to `err`.
 */
#include "platform/headless/ReplayCommand.h"

#include <optional>

#include "engine/core/Quote.h"
#include "game/settings/GameSettings.h"
#include "platform/core/RegularFile.h"
#include "platform/headless/HeadlessShell.h"
#include "platform/session/Replay.h"
#include "platform/session/ReplayLink.h"

namespace platform {

int RunReplayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 2 || args[0] != "link") {
    err << "usage: vantrel-dash replay link FILE\n";
    return kExitUsage;
  }
  const std::string& path = args[1];
  std::string text, reason;
  // The cast comes before the multiplication, so the product is worked out in size_t. A
  // scriptMaxBytes of 1000 would allow 4000 bytes.
  if (!ReadRegularFile(path, static_cast<size_t>(Settings().scriptMaxBytes) * 4, text, reason)) {
    err << eng::quote::Shortened(path) << ": cannot read the replay: " << reason << "\n";
    return kExitUsage;
  }
  std::optional<Replay> replay = Replay::Parse(text, reason);
  if (!replay) {
    err << eng::quote::Shortened(path) << ":" << reason << "\n";
    return kExitUsage;
  }
  out << ReplayLink::Link(Settings().shareLinkPageUrl, *replay) << "\n";
  return kExitOk;
}

}  // namespace platform

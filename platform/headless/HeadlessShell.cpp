#include "platform/headless/HeadlessShell.h"

#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "platform/session/GameSession.h"

namespace platform {

void HeadlessShell::RequestStop() { GameSession::RequestStop(); }

int HeadlessShell::Run(const ShellOptions& options, std::ostream& err, bool echoLog, const SessionPlatform& platform) {
  std::string openError;
  std::unique_ptr<GameSession> session = GameSession::Open(options, openError, echoLog, platform);
  err << openError;
  if (!session) return kExitUsage;
  session->SetScreenSize(kScreenWidth, kScreenHeight);

  while (!session->finished()) session->Step();
  // Named after the loop, not inside it: a signal can land between two reads of the stop flag, and
  // its run must still say that it was stopped.
  const std::string reason = GameSession::StopRequested()       ? "stop requested"
                             : session->world().quitRequested() ? "quit requested"
                                                                : "end of --seconds";
  // One line for scripts and measurements, whatever the log settings.
  std::string summary = session->SummaryLine();
  // A recording and its playback end on the same digest when the game is deterministic.
  if (session->replaying() || session->recording()) summary += (summary.empty() ? "" : " ") + session->StateField();
  if (!summary.empty()) {
    std::fputs((summary + "\n").c_str(), stdout);
    std::fflush(stdout);
  }
  eng::Log::Info("Vantrel Dash headless: " + reason + " after " + std::to_string(session->frame()) + " frames");
  return kExitOk;  // the session shuts the world down and flushes the log as it goes
}

}  // namespace platform

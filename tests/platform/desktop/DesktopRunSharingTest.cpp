// The desktop's Share: the link of the session so far goes on the clipboard, and it is a link the
// page's reader and --replay-link play to the state the session had when it was shared.
#ifdef VD_HAVE_DESKTOP
#include "platform/desktop/DesktopRunSharing.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/services/Services.h"
#include "game/settings/GameSettings.h"
#include "game/settings/GameVersion.h"
#include "platform/core/SettingsFields.h"
#include "platform/services/NativePlatform.h"
#include "platform/session/GameSession.h"
#include "platform/session/ReplayLink.h"
#include "support/CliRun.h"

namespace {

using platform::GameSession;
using platform::desktop::DesktopRunSharing;

class DesktopRunSharingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);  // the clipboard without a display
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  void TearDown() override { SDL_Quit(); }

  // A desktop session recording to `record` (empty: none), with Share wired as the window wires it.
  std::unique_ptr<GameSession> Open(const std::string& record) {
    platform::ShellOptions options;
    options.seed = 5;
    options.quickStart = true;
    options.autopilot = true;
    options.prefsPath = box.Path("save.db");
    options.recordPath = record;
    auto sharing = [this] {
      return std::make_unique<DesktopRunSharing>(
          [this](std::string& error) {
            return session ? session->ShareLink(Settings().shareLinkPageUrl, error) : std::string();
          },
          Settings().shareLinkPageUrl);
    };
    std::string err;
    std::unique_ptr<GameSession> s =
        GameSession::Open(options, err, false, platform::NativePlatform(false, {}, sharing), false);
    EXPECT_TRUE(s) << err;
    return s;
  }

  testsupport::CliSandbox box;
  std::unique_ptr<GameSession> session;
};

TEST_F(DesktopRunSharingTest, ShareCopiesALinkThatPlaysBackToTheStateItWasSharedAt) {
  session = Open(box.Path("run.replay"));
  ASSERT_TRUE(session);
  for (int i = 0; i < 60 * 20 + 17; ++i) session->Step();  // past a second's write to the file, and some after it
  eng::RunSharing* sharing = session->world().services().sharing;
  ASSERT_NE(sharing, nullptr);
  std::string error;
  ASSERT_TRUE(sharing->ShareRun(error)) << error;
  EXPECT_EQ(sharing->notice(), "Link copied: paste it to share");
  const std::string state = session->StateField();

  char* copied = SDL_GetClipboardText();
  ASSERT_NE(copied, nullptr);
  const std::string link = copied;
  SDL_free(copied);
  EXPECT_EQ(link.rfind(Settings().shareLinkPageUrl + "#replay=", 0), 0u) << link.substr(0, 80);

  // The page reads it with the same reader, and would play it: same version, same settings.
  std::string why;
  const std::optional<platform::Replay> replay = platform::ReplayLink::Parse(link, why);
  ASSERT_TRUE(replay) << why;
  EXPECT_EQ(platform::ReplayLink::Refusal(*replay, kGameVersion, platform::SettingsDigest(Settings())), "");
  EXPECT_EQ(replay->seed, 5u);
  EXPECT_EQ(replay->endFrame, session->frame());

  const testsupport::CliResult played = box.Run({"--replay-link", link, "--log", box.Path("link.log")});
  EXPECT_EQ(played.exit, 0) << played.err;
  EXPECT_NE(played.out.find(state + "\n"), std::string::npos) << played.out << " wanted " << state;
}

TEST_F(DesktopRunSharingTest, ASessionWithoutARecordingSaysItCannotBeShared) {
  session = Open("");
  ASSERT_TRUE(session);
  session->Step();
  eng::RunSharing* sharing = session->world().services().sharing;
  ASSERT_NE(sharing, nullptr);
  std::string error;
  EXPECT_FALSE(sharing->ShareRun(error));
  EXPECT_EQ(error, "this session keeps no recording to share");
  EXPECT_EQ(sharing->notice(), "This run cannot be shared");
}

}  // namespace
#endif

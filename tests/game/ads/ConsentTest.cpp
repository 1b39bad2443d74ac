// The data-use popup: which text it shows, what the answers store, when it comes back.
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/services/TextDownload.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/Consent.h"
#include "game/autopilot/QuickStart.h"
#include "game/flow/MyGame.h"
#include "game/scenes/GameContent.h"
#include "platform/services/SystemReachability.h"
#include "support/GameWorld.h"
#include "support/WorldDriver.h"

namespace {

// A download that never answers while the test looks.
struct PendingDownloads : eng::TextDownloader {
  // Never done and never ok, so text and error can share one empty string; it is a member because
  // both return a reference.
  struct Request : eng::TextRequest {
    std::string none;
    bool done() const override { return false; }
    bool ok() const override { return false; }
    const std::string& text() const override { return none; }
    const std::string& error() const override { return none; }
  };
  std::shared_ptr<eng::TextRequest> Get(std::string_view, double, size_t) override {
    return std::make_shared<Request>();
  }
};

// Answers every download at once with a fixed outcome.
struct FixedDownloads : eng::TextDownloader {
  struct Request : eng::TextRequest {
    bool good;
    std::string body, why;
    bool done() const override { return true; }
    bool ok() const override { return good; }
    const std::string& text() const override { return body; }
    const std::string& error() const override { return why; }
  };
  bool good = true;
  std::string body;
  // The outcome is copied into the request, so changing good or body affects only later downloads.
  // The reason is filled in on success too, so ok() is what tells the outcomes apart.
  std::shared_ptr<eng::TextRequest> Get(std::string_view, double, size_t) override {
    auto r = std::make_shared<Request>();
    r->good = good;
    r->body = body;
    r->why = "unreachable";
    return r;
  }
};

class ConsentTest : public ::testing::Test {
 protected:
  // The service table holds pointers, so a test can change the doubles, or point an entry at
  // another one, up to its call of Start().
  ConsentTest() {
    services.downloads = &downloads;
    services.reachability = &online;
  }

  // A fresh application run over the same save data.
  Consent& Start() {
    eng::WorldConfig config{.prefs = &prefs, .services = &services};
    world.reset();
    world = std::make_unique<eng::World>(config);
    auto& popup = world->Create("ConsentPopup");
    auto& c = popup.Add<Consent>();
    c.mText = &world->Create("Text", popup.id()).Add<eng::Text>();
    c.Heading = &world->Create("Heading", popup.id()).Add<eng::Text>();
    c.AcceptButton = world->Create("Accept", popup.id());
    c.DeclineButton = world->Create("Decline", popup.id());
    c.PrivacyPolicyButton = world->Create("Privacy", popup.id());
    for (auto* b : {&c.AcceptButton, &c.DeclineButton, &c.PrivacyPolicyButton}) b->SetActive(false);
    world->Step(1.0 / 60);
    world->Step(1.0 / 60);
    return c;
  }

  // Kept in the fixture and not in the world, which is how an answer survives from one Start() to
  // the next. The world is declared last, so it is destroyed before the members it points at.
  eng::Prefs prefs;
  FixedDownloads downloads;
  platform::FixedReachability online{eng::NetworkReachability::ReachableViaLocalArea};
  eng::Services services;
  std::unique_ptr<eng::World> world;
};

// Most of the matching samples are plain prose without a tag, so an ordinary word is enough to
// count as a web page. "Head" with a capital does not match.
TEST_F(ConsentTest, WebPageMarkersAreExactCaseSensitiveSubstrings) {
  EXPECT_TRUE(Consent::LooksLikeWebPage("Read the headline first"));
  EXPECT_TRUE(Consent::LooksLikeWebPage("<div>"));
  EXPECT_TRUE(Consent::LooksLikeWebPage("every element counts"));
  EXPECT_TRUE(Consent::LooksLikeWebPage("no scripts"));
  EXPECT_FALSE(Consent::LooksLikeWebPage("Head of policy: we keep nothing"));
}

TEST_F(ConsentTest, TheDownloadedTextIsShownUnlessItLooksLikeAWebPageOrFails) {
  struct Case {
    bool good;
    const char* body;
    bool builtIn;
  };
  // The second row downloads successfully, but "headline" makes it look like a web page; the third
  // fails outright. Both must end in the built-in text, still with the answers available.
  const Case cases[] = {{true, "Head of policy: we keep nothing", false},
                        {true, "We changed the headline of this policy", true},
                        {false, "", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    downloads.good = c.good;
    downloads.body = c.body;
    Consent& consent = Start();
    EXPECT_EQ(consent.mText->text(), c.builtIn ? Consent::kBuiltInText : c.body);
    EXPECT_TRUE(consent.AcceptButton.activeSelf());
    EXPECT_TRUE(consent.DeclineButton.activeSelf());
    EXPECT_EQ(consent.Heading->text(), "Consent Required!");
  }
}

TEST_F(ConsentTest, WhileThePolicyDownloadsTheBuiltInTextAndTheButtonsAreThereAtOnce) {
  PendingDownloads slow;
  // This has to happen before Start(), which builds the world and already runs the frames in which
  // the popup picks its text.
  services.downloads = &slow;
  Consent& consent = Start();
  EXPECT_EQ(consent.mText->text(), Consent::kBuiltInText);
  EXPECT_TRUE(consent.AcceptButton.activeSelf());
  EXPECT_TRUE(consent.DeclineButton.activeSelf());
  EXPECT_TRUE(consent.PrivacyPolicyButton.activeSelf());
}

TEST_F(ConsentTest, ADownloadedPolicyIsCutAtTheCapAndShownAsPlainText) {
  const std::string longText(5000, 'x');
  // 5000 characters become the first 4000 plus three dots, so the result is 4003 long: the dots
  // come on top of the cap.
  EXPECT_EQ(Consent::CappedPolicy(longText), std::string(4000, 'x') + "...");
  EXPECT_EQ(Consent::CappedPolicy(std::string(4000, 'y')), std::string(4000, 'y')) << "at the cap nothing is cut";
  // The escape byte turns into a space, while the printable "[2J" behind it stays, and so do the
  // newline and the tab.
  EXPECT_EQ(Consent::CappedPolicy("a\x1b[2Jb\nc\td"), "a [2Jb\nc\td") << "no terminal or control codes";
  std::string accents;
  for (int i = 0; i < 4001; ++i) accents += "\xC3\xA9";  // two bytes, one character
  // 4001 two-byte characters are one over the cap: the last is dropped whole, leaving 8000 bytes
  // plus the three dots, 8003 in all. A cap counted in bytes would give 4003.
  EXPECT_EQ(Consent::CappedPolicy(accents).size(), 4000u * 2 + 3) << "counted in characters, never split";
}

TEST_F(ConsentTest, OfflineShowsTheBuiltInTextAtOnce) {
  platform::FixedReachability offline(eng::NetworkReachability::NotReachable);
  services.reachability = &offline;
  eng::LogCapture log;
  Consent& consent = Start();
  EXPECT_EQ(consent.mText->text(), Consent::kBuiltInText);
  EXPECT_TRUE(consent.PrivacyPolicyButton.activeSelf());
  // Having no connection is an ordinary case, so no such message may reach the log.
  EXPECT_FALSE(log.Contains("There was"));
}

TEST_F(ConsentTest, DeclinedComesBackAtTheNextStartAcceptedNeverAgain) {
  eng::LogCapture log;
  Start().ConsentDeclined();
  // The stored answer is a number: 1 for declined, 2 for accepted.
  EXPECT_EQ(prefs.GetInt("ConsentValue"), 1);
  EXPECT_TRUE(log.Contains("Consent Declined."));
  // This builds a new world, so the popup declined above is gone and the stored 1 is all that
  // carries over.
  Consent& again = Start();
  EXPECT_TRUE(again.object().activeSelf());
  EXPECT_TRUE(again.AcceptButton.activeSelf());
  again.ConsentAccepted();
  EXPECT_EQ(prefs.GetInt("ConsentValue"), 2);
  EXPECT_FALSE(again.object().activeSelf());
  // Cleared so that the status line checked below can only come from the third start.
  log.Clear();
  Consent& later = Start();
  EXPECT_FALSE(later.object().activeSelf());
  EXPECT_TRUE(log.Contains("Status is True"));
}

}  // namespace

// The popup over the play scene as a player meets it, through scene reloads (home, play again)
// and later starts of the game.
TEST(ConsentInPlaySceneTest, WhenThePopupComesBack) {
  enum class Answer { None, Declined, Accepted };
  struct Case {
    Answer answer;
    bool onReload;    // shown again when the scene reloads in the same run
    bool onNextRun;   // shown again at the next start of the game
  } cases[] = {
      {Answer::None, false, true},
      {Answer::Declined, false, true},  // asked at most once per start
      {Answer::Accepted, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    eng::Prefs prefs;
    auto start = [&] {
      auto w = std::make_unique<eng::World>(eng::WorldConfig{.seed = 3, .prefs = &prefs});
      RegisterGame(*w);
      w->LoadSceneNow(kGamePlayScene);
      testsupport::StepSeconds(*w, 0.5);
      return w;
    };
    // The popup is up, and then always with its answers: a popup without them would block the game.
    auto asked = [](eng::World& w) {
      eng::SceneObject* popup = w.FindByName("ConsentPopup");
      if (!popup) return false;
      std::vector<eng::ButtonInfo> buttons;
      w.ui().CollectVisibleButtons(buttons);
      int answers = 0;
      for (auto& b : buttons) answers += b.name == "ConsentAcceptButton" || b.name == "ConsentDeclineButton";
      EXPECT_EQ(answers, 2) << "the popup is up without both answers";
      return true;
    };
    auto world = start();
    ASSERT_TRUE(asked(*world)) << "a new player is asked";
    if (c.answer == Answer::Declined) {
      ASSERT_TRUE(testsupport::PressVisible(*world, "ConsentDeclineButton"));
    } else if (c.answer == Answer::Accepted) {
      ASSERT_TRUE(testsupport::PressVisible(*world, "ConsentAcceptButton"));
    }
    testsupport::StepSeconds(*world, 0.1);
    EXPECT_EQ(asked(*world), c.answer == Answer::None) << "an answer closes it";

    world->ReloadScene();
    testsupport::StepSeconds(*world, 0.5);
    EXPECT_EQ(asked(*world), c.onReload) << "after a reload";
    world->ReloadScene();
    testsupport::StepSeconds(*world, 0.5);
    EXPECT_EQ(asked(*world), c.onReload) << "after a second reload";

    world->Shutdown();
    world.reset();
    world = start();
    EXPECT_EQ(asked(*world), c.onNextRun) << "at the next start";
  }
}

// A quick start (or a play-again reload) after a decline: the run is never covered, and the question
// waits for the next visit to the menu.
TEST(ConsentInPlaySceneTest, AQuickStartAfterADeclineShowsNoPopupOverTheRun) {
  eng::Prefs prefs;
  prefs.SetInt("ConsentValue", 1);
  prefs.SetInt("GDRPEnable", 1);
  eng::World world(eng::WorldConfig{.seed = 3, .prefs = &prefs});
  RegisterGame(world);
  autopilot::QuickStart(world);
  testsupport::StepSeconds(world, 1.0);
  ASSERT_EQ(MyGame::gameState, MyGame::GameState::Playing);
  eng::SceneObject* popup = world.FindByName("ConsentPopup");
  EXPECT_TRUE(!popup || !popup->activeInHierarchy()) << "no popup over the run";
  world.ReloadScene();  // home: back to the menu
  testsupport::StepSeconds(world, 0.5);
  popup = world.FindByName("ConsentPopup");
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->activeInHierarchy()) << "asked on the menu instead";
}

namespace {

// The text shown when no policy can be downloaded reads as plain sentences: no broken escapes or
// typos, each sentence begun with a capital and ended with a full stop.
TEST(ConsentTextTest, TheBuiltInTextReadsAsPlainSentences) {
  const std::string text = Consent::kBuiltInText;
  for (const char* wrong : {"/t", "\\t", "yout", "  ", " ,", "fun to you", "how to play"})
    EXPECT_EQ(text.find(wrong), std::string::npos) << wrong;
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '.');
  for (size_t at = 0; at != std::string::npos; at = text.find(". ", at + 1)) {
    const size_t start = at == 0 ? 0 : at + 2;
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(text[start]))) << text.substr(start, 20);
  }
}

// "Privacy Policy" on the first start's popup opens the policy the game ships.
TEST(ConsentTextTest, ThePrivacyPolicyControlOpensTheShippedPolicy) {
  MyGame::gameState = MyGame::GameState::None;
  testsupport::GameWorld game;
  game.prefs().SetInt("ConsentValue", 0);
  game.world().LoadSceneNow(kGamePlayScene);
  game.Seconds(1);
  game.Press("AdCloseButton");
  game.Seconds(0.5);
  eng::LogCapture log;
  ASSERT_TRUE(game.Press("ConsentPrivacyButton"));
  EXPECT_TRUE(log.Contains("Open URL: privacy.txt"));
}

}  // namespace

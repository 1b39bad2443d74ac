// The data-use popup: which text it shows, what the answers store, when it comes back.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/services/TextDownload.h"
#include "game/ads/Consent.h"
#include "platform/services/SystemReachability.h"

namespace {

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
  ConsentTest() {
    services.downloads = &downloads;
    services.reachability = &online;
  }

  // A fresh application run over the same save data.
  Consent& Start() {
    eng::WorldConfig config;
    config.services = &services;
    config.prefs = &prefs;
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

  eng::Prefs prefs;
  FixedDownloads downloads;
  eng::FixedReachability online{eng::NetworkReachability::ReachableViaLocalArea};
  eng::Services services;
  std::unique_ptr<eng::World> world;
};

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

TEST_F(ConsentTest, OfflineShowsTheBuiltInTextAtOnce) {
  eng::FixedReachability offline(eng::NetworkReachability::NotReachable);
  services.reachability = &offline;
  eng::LogCapture log;
  Consent& consent = Start();
  EXPECT_EQ(consent.mText->text(), Consent::kBuiltInText);
  EXPECT_TRUE(consent.PrivacyPolicyButton.activeSelf());
  EXPECT_FALSE(log.Contains("There was"));
}

TEST_F(ConsentTest, DeclinedComesBackAtEveryStartAcceptedNeverAgain) {
  eng::LogCapture log;
  Start().ConsentDeclined();
  EXPECT_EQ(prefs.GetInt("ConsentValue"), 1);
  EXPECT_TRUE(log.Contains("Consent Declined."));
  Consent& again = Start();
  EXPECT_TRUE(again.object().activeSelf());
  EXPECT_TRUE(again.AcceptButton.activeSelf());
  again.ConsentAccepted();
  EXPECT_EQ(prefs.GetInt("ConsentValue"), 2);
  EXPECT_FALSE(again.object().activeSelf());
  log.Clear();
  Consent& later = Start();
  EXPECT_FALSE(later.object().activeSelf());
  EXPECT_TRUE(log.Contains("Status is True"));
}

}  // namespace

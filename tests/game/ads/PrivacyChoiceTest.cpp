// The player's data-use answer as every service reads it: analytics held, sent or dropped, ads
// personalised or not, from the next event and request after a change.
#include "game/ads/PrivacyChoice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/services/AnalyticsService.h"
#include "game/ads/CustomAnalytics.h"
#include "platform/services/TestAdNetwork.h"

namespace {

// Flattens every kind of event to one string, "name" or "name:parameter=value", so a test can
// compare names, values and order in a single vector. Returning true reports each event as sent.
struct RecordingAnalytics : eng::AnalyticsService {
  std::vector<std::string> sent;
  bool Event(std::string_view name, std::string&) override {
    sent.emplace_back(name);
    return true;
  }
  bool Event(std::string_view name, std::string_view p, std::string_view v, std::string&) override {
    sent.push_back(std::string(name) + ":" + std::string(p) + "=" + std::string(v));
    return true;
  }
  bool Event(std::string_view name, std::string_view p, int64_t v, std::string&) override {
    sent.push_back(std::string(name) + ":" + std::string(p) + "=" + std::to_string(v));
    return true;
  }
};

// Every test begins with empty prefs, which means no answer has been given yet. The world is
// declared last, so it is destroyed before the prefs and services it was configured with.
class PrivacyChoiceTest : public ::testing::Test {
 protected:
  PrivacyChoiceTest() {
    services.analytics = &analytics;
    eng::WorldConfig config{.prefs = &prefs, .services = &services};
    world = std::make_unique<eng::World>(config);
  }
  eng::Prefs prefs;
  RecordingAnalytics analytics;
  eng::Services services;
  std::unique_ptr<eng::World> world;
};

TEST_F(PrivacyChoiceTest, EventsBeforeTheAnswerAreHeldAndSentOnlyOnAnAccept) {
  CustomAnalytics::logDesignEvent("Loading");
  CustomAnalytics::earn_virtual_currency("coins", 50);
  EXPECT_TRUE(analytics.sent.empty()) << "nothing written before the answer";
  PrivacyChoice::Set(PrivacyChoice::Answer::Accepted);
  // Held events go out in the order they were logged, with their parameters intact.
  EXPECT_EQ(analytics.sent, (std::vector<std::string>{"Loading", "earn_virtual_currency:coins=50"}));
  CustomAnalytics::logDesignEvent("MainMenu");
  EXPECT_EQ(analytics.sent.back(), "MainMenu");
  EXPECT_EQ(prefs.GetInt("ConsentValue"), 2) << "stored as it always was";
}

TEST_F(PrivacyChoiceTest, ADeclineDropsTheHeldEventsAndEveryLaterOne) {
  CustomAnalytics::logDesignEvent("Loading");
  // Declining empties the queue instead of leaving it waiting; otherwise the accept further down
  // would send "Loading" after all.
  PrivacyChoice::Set(PrivacyChoice::Answer::Declined);
  CustomAnalytics::logDesignEvent("MainMenu");
  CustomAnalytics::upgrade_item("magnet", "level 2");
  PrivacyChoice::Set(PrivacyChoice::Answer::Accepted);  // changed later: only new events count
  EXPECT_TRUE(analytics.sent.empty());
  CustomAnalytics::logDesignEvent("Store");
  EXPECT_EQ(analytics.sent, (std::vector<std::string>{"Store"}));
}

TEST_F(PrivacyChoiceTest, WithdrawingStopsTheNextEventAndTheNextAdRequest) {
  platform::TestAdNetwork ads;
  PrivacyChoice::Set(PrivacyChoice::Answer::Accepted);
  const eng::AdHandle banner = ads.CreateBanner("unit", {320, 50}, eng::AdPosition::Bottom);
  // The request is built afresh from the current answer at each Load. The same banner handle can
  // therefore be personalised now and not after the decline below, without being created again.
  ads.Load(banner, {}, PrivacyChoice::AdRequestNow());
  EXPECT_TRUE(ads.Find(banner)->personalised);
  CustomAnalytics::logDesignEvent("MainMenu");

  PrivacyChoice::Set(PrivacyChoice::Answer::Declined);
  CustomAnalytics::logDesignEvent("Store");
  ads.Load(banner, {}, PrivacyChoice::AdRequestNow());
  EXPECT_FALSE(ads.Find(banner)->personalised);
  // "Store" was logged after the decline, so it is missing, while "MainMenu", already sent, stays.
  EXPECT_EQ(analytics.sent, (std::vector<std::string>{"MainMenu"}));
}

TEST_F(PrivacyChoiceTest, HeldEventsAreBounded) {
  // Logs ten events more than fit, named e0, e1 and so on. Each one past the limit pushes out the
  // oldest, so e0 to e9 are lost and e10 becomes the first.
  for (size_t i = 0; i < PrivacyChoice::kMaxHeldEvents + 10; ++i) CustomAnalytics::logDesignEvent("e" + std::to_string(i));
  // Counted before the accept, since accepting sends what is held.
  EXPECT_EQ(PrivacyChoice::heldEvents(), PrivacyChoice::kMaxHeldEvents);
  PrivacyChoice::Set(PrivacyChoice::Answer::Accepted);
  // Stops here on a wrong count, because front() on an empty vector is undefined.
  ASSERT_EQ(analytics.sent.size(), PrivacyChoice::kMaxHeldEvents);
  EXPECT_EQ(analytics.sent.front(), "e10") << "the oldest went first";
}

}  // namespace

// Persisted keys: defaults written on read, the bool encodings, the daily-word accessor.
#include <gtest/gtest.h>

#include <limits>

#include "engine/Engine.h"
#include "game/save/BoolPrefs.h"
#include "game/save/DataManager.h"
#include "game/save/GameStats.h"

using namespace eng;

namespace {
// Member order matters: `prefs` and `stats` both come from `world`, which must be built first.
// Adding GameStats stores its defaults, so each test body starts with those keys already present.
class SaveDataTest : public ::testing::Test {
 protected:
  World world;
  Prefs& prefs = world.prefs();
  GameStats& stats = world.Create("GameManager").Add<GameStats>();
};
}  // namespace

TEST_F(SaveDataTest, ANewGameStatsStoresEveryAbsentDefaultAtOnceAndKeepsWhatIsSaved) {
  // So a run's first read of a counter (the daily word's reward at its first completion) adds no
  // key in the middle of a run.
  World fresh;
  // Saved before GameStats is added, so filling in the defaults has an existing key to leave
  // alone: coins must stay 250 and not become 0.
  fresh.prefs().SetInt("coins", 250);
  fresh.Create("GameManager").Add<GameStats>();
  for (const char* key : {"highScore", "vantrelpurchase", "rewardDailyChallenge", "getRewardDailyChallenge",
                          "magnetValue", "issoundon"})
    EXPECT_TRUE(fresh.prefs().HasKey(key)) << key;
  EXPECT_EQ(fresh.prefs().GetInt("coins"), 250);
  EXPECT_EQ(fresh.prefs().GetString("issoundon"), "True");
}

TEST_F(SaveDataTest, GettersWriteTheirDefaultWhenAbsent) {
  prefs.DeleteAll();  // the keys a new GameStats stored
  EXPECT_EQ(stats.CoinsCount(), 0);
  EXPECT_TRUE(prefs.HasKey("coins"));
  EXPECT_EQ(stats.IsSoundOn(), "True");
  EXPECT_EQ(prefs.GetString("issoundon"), "True");

  EXPECT_EQ(stats.Magnet_Value(), 0.0f);
  // The stored type follows the last write. The absent key is filled with an int, and the setter
  // then turns it into a float, so the getter has to read both kinds.
  PrefValue::Type type;
  ASSERT_TRUE(prefs.TypeOf("magnetValue", type));
  EXPECT_EQ(type, PrefValue::Type::Int) << "the float default is stored as the int 0";
  stats.SetMagnet_Value(0.5f);
  ASSERT_TRUE(prefs.TypeOf("magnetValue", type));
  EXPECT_EQ(type, PrefValue::Type::Float);
  EXPECT_EQ(stats.Magnet_Value(), 0.5f);

  prefs.SetInt("highScore", 1234);
  EXPECT_EQ(stats.HighScore(), 1234) << "an existing value is never overwritten";
  // The setter updates the saved key and the public field together; the two are checked separately
  // because code can read either.
  stats.SetVantrelPurchase(3);
  EXPECT_EQ(prefs.GetInt("vantrelpurchase"), 3);
  EXPECT_EQ(stats.vantrelpurchase, 3);
}

TEST_F(SaveDataTest, EveryGameStatsKeyIsExact) {
  // Each value goes in under the literal key and comes out through the getter, so a getter with a
  // different spelling would miss the 1. The irregular capitals are part of the saved format:
  // changing one would orphan the values players already have.
  struct Row {
    int (GameStats::*get)();
    const char* key;
  } rows[] = {
      {&GameStats::CoinsCount, "coins"},
      {&GameStats::HighScore, "highScore"},
      {&GameStats::VALIDBuyMagnetCoins, "validBuyMagnetCoins"},
      {&GameStats::VALIDBuyFlyingJetCoins, "validBuyFlyingJetCoins"},
      {&GameStats::VALIDBuyDoubleCoinsDis, "validBuyDoubleCoinsDis"},
      {&GameStats::PlayerSelect, "playerSelect"},
      {&GameStats::MagnetPowerUpClickCount, "magnetpowerupclickCount"},
      {&GameStats::DoubleCoinPowerUpClickCount, "doublecoinpowerupclickcount"},
      {&GameStats::JetPowerUpClickCount, "jetpowerupclickcount"},
      {&GameStats::VantrelPurchase, "vantrelpurchase"},
      {&GameStats::FirstTimeDoubleTapPower, "firstTimedoubletapPower"},
      {&GameStats::FirstTimeDoubleTapIconShow, "firsttimeDoubletapiconShow"},
      {&GameStats::RewardDailyChallenge, "rewardDailyChallenge"},
      {&GameStats::GetRewardDailyChallenge, "getRewardDailyChallenge"},
  };
  for (auto& r : rows) {
    prefs.SetInt(r.key, 1);  // in every key's sane range, and no default
    EXPECT_EQ((stats.*r.get)(), 1) << r.key;
  }
  struct FloatRow {
    float (GameStats::*get)();
    const char* key;
  } floats[] = {{&GameStats::Magnet_Value, "magnetValue"},
                {&GameStats::JetFlying_Value, "jetValue"},
                {&GameStats::DoubleCoins_Value, "doubleCoinValue"}};
  for (auto& r : floats) {
    // 0.25 has an exact binary form, so comparing floats for equality is sound here.
    prefs.SetFloat(r.key, 0.25f);
    EXPECT_EQ((stats.*r.get)(), 0.25f) << r.key;
  }
}

TEST_F(SaveDataTest, BoolEncodingAndItsFallback) {
  BoolPrefs::SetBool("flag", true);
  EXPECT_EQ(prefs.GetInt("StowBoxPlus:bool:flag", -1), 1);
  EXPECT_TRUE(BoolPrefs::GetBool("flag"));
  // A stored 1 is true and a stored 2 gives the caller's default. Other values read as false even
  // when the default is true, as 0 and 7 show.
  struct Case {
    int stored;
    bool def;
    bool expected;
  } cases[] = {{2, true, true}, {2, false, false}, {1, false, true}, {0, true, false}, {7, true, false}};
  for (auto c : cases) {
    prefs.SetInt("StowBoxPlus:bool:x", c.stored);
    EXPECT_EQ(BoolPrefs::GetBool("x", c.def), c.expected) << c.stored << " " << c.def;
  }
  EXPECT_TRUE(BoolPrefs::GetBool("absent", true));
}

TEST_F(SaveDataTest, ShorterBoolArrayLeavesOldElementsButReadsByLength) {
  EXPECT_TRUE(BoolPrefs::GetBoolArray("IsAlphabetPick").empty());
  BoolPrefs::SetBoolArray("IsAlphabetPick", {true, false, true});
  // Elements are numbered from 0, so three of them end at index 2 and index 3 must be absent.
  EXPECT_EQ(prefs.GetInt("StowBoxPlus:bool:StowBoxArray:Bool:IsAlphabetPick3", -1), -1);
  EXPECT_EQ(prefs.GetInt("StowBoxPlus:bool:StowBoxArray:Bool:IsAlphabetPick2", -1), 1);
  // Saving one element sets the length to 1 and leaves the keys of indexes 1 and 2 behind. The
  // read stops at the length, so the stale true at index 2 never comes back.
  BoolPrefs::SetBoolArray("IsAlphabetPick", {false});
  EXPECT_EQ(BoolPrefs::GetBoolArray("IsAlphabetPick"), std::vector<bool>{false});
  EXPECT_TRUE(prefs.HasKey("StowBoxPlus:bool:StowBoxArray:Bool:IsAlphabetPick2"));
  EXPECT_EQ(prefs.GetInt("StowBoxArray:Bool:L:IsAlphabetPick"), 1);
}

TEST_F(SaveDataTest, DamagedArrayLengthReadsAsEmpty) {
  LogCapture log;
  // One length is negative and the other is 1073741824, over a billion elements. Each must be
  // refused before any element is read, with one error logged per read, hence the count of 2.
  for (int bad : {-5, 1 << 30}) {
    prefs.SetInt("StowBoxArray:Bool:L:IsAlphabetPick", bad);
    EXPECT_TRUE(BoolPrefs::GetBoolArray("IsAlphabetPick").empty()) << bad;
  }
  EXPECT_EQ(log.CountLevel(LogLevel::Error), 2);
}

TEST_F(SaveDataTest, DataManagerReadsWithoutWritingAndStaysSingle) {
  auto& first = world.Create("dm").Add<DataManager>();
  EXPECT_EQ(DataManager::data.get(), &first);
  // Unlike the GameStats getters, this one returns its default without storing it, so the key is
  // still absent afterwards.
  EXPECT_EQ(first.GetTodaysChallengedIndex(), -1);
  EXPECT_FALSE(prefs.HasKey("GetCurrentDayChellengedPrefs"));
  EXPECT_FALSE(first.isChallengeComplete());
  first.SetisChallengeComplete(true);
  EXPECT_EQ(prefs.GetInt("StowBoxPlus:bool:isChallengeCompletePrefs"), 1);
  first.SetLastDayPlay(357);
  EXPECT_EQ(prefs.GetInt("LastDay"), 357);
  first.SetIsAlphabetPick({true, true});
  EXPECT_EQ(DataManager::data->IsAlphabetPick().size(), 2u);
  EXPECT_EQ(first.currentAlphabetIndex(), 0);

  auto& second = world.Create("dm2");
  // The id is taken before the component is added, because the object is removed as a result and
  // its reference must not be used after the step.
  ObjectId secondId = second.id();
  second.Add<DataManager>();
  world.Step(1.0 / 60);
  EXPECT_FALSE(world.IsAlive(secondId)) << "a second DataManager removes its own object";
  EXPECT_EQ(DataManager::data.get(), &first);
}

TEST_F(SaveDataTest, SavedCountersSaturateInsteadOfWrapping) {
  eng::LogCapture log;
  // At the int maximum one more coin would overflow a signed int, so the sum has to be clamped
  // before it is stored.
  prefs.SetInt("coins", std::numeric_limits<int>::max());
  EXPECT_EQ(stats.AddCoins(1), std::numeric_limits<int>::max()) << "the next coin";
  EXPECT_EQ(prefs.GetInt("coins"), std::numeric_limits<int>::max());
  EXPECT_EQ(stats.AddCoins(int64_t{-3}), std::numeric_limits<int>::max() - 3);
  // The amount does not fit in 32 bits, which is why it is passed as a 64-bit value; cut to an int
  // it would become a different number.
  EXPECT_EQ(stats.AddCoins(-int64_t{5000000000}), 0) << "spending never goes below nothing";
  prefs.SetInt("vantrelpurchase", std::numeric_limits<int>::max() - 1);
  EXPECT_EQ(stats.AddVantrelCharges(5), std::numeric_limits<int>::max());
  // Clamping on write keeps every stored value in range, so later reads have nothing to warn
  // about.
  EXPECT_EQ(log.CountLevel(eng::LogLevel::Warning), 0);
}

TEST_F(SaveDataTest, ASavedValueOutsideItsRangeReadsAsTheNearestSaneOneWithoutRewritingTheFile) {
  struct Case {
    const char* key;
    int saved, reads;
    int (GameStats::*get)();
  } cases[] = {
      {"coins", -2147483595, 0, &GameStats::CoinsCount},
      {"highScore", -7, 0, &GameStats::HighScore},
      {"vantrelpurchase", -1, 0, &GameStats::VantrelPurchase},
      {"validBuyMagnetCoins", -250, 0, &GameStats::VALIDBuyMagnetCoins},
  };
  for (const Case& c : cases) {
    // A new capture for each case starts the count at zero. The getter runs twice but the message
    // must appear once, so a value read every frame cannot flood the log.
    eng::LogCapture log;
    prefs.SetInt(c.key, c.saved);
    EXPECT_EQ((stats.*c.get)(), c.reads) << c.key;
    EXPECT_EQ((stats.*c.get)(), c.reads) << c.key;
    EXPECT_EQ(prefs.GetInt(c.key), c.saved) << c.key << ": reading never rewrites";
    EXPECT_EQ(log.Count(std::string("saved ") + c.key + " " + std::to_string(c.saved) + " is outside"), 1) << c.key;
  }
  auto& data = world.Create("dm").Add<DataManager>();
  // Each value is pulled to the nearer end of its range: 400 to 366, -9 to -1 and 50 to 8. The -1
  // is also what an absent challenge index reads as.
  prefs.SetInt("LastDay", 400);
  prefs.SetInt("GetCurrentDayChellengedPrefs", -9);
  prefs.SetInt("_currentAlphabetIndex", 50);
  EXPECT_EQ(data.LastDayPlay(), 366);
  EXPECT_EQ(data.GetTodaysChallengedIndex(), -1);
  EXPECT_EQ(data.currentAlphabetIndex(), 8);
  EXPECT_EQ(prefs.GetInt("_currentAlphabetIndex"), 50);
}

// Saved numbers are outside input: every key the game reads a number from, given hostile values
// (NaN, infinities, 1e10, negatives, the int extremes, a value of the other type), reads within
// what the game can hold or show, is reported once and is never written back by a read. Run
// under UBSan with float-cast-overflow by scripts/test-sanitizers.sh.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/flow/MyGame.h"
#include "game/menus/HudController.h"
#include "game/menus/MainMenuScreen.h"
#include "game/menus/MenuManager.h"
#include "game/pickups/PlayerPowerManager.h"
#include "game/save/DataManager.h"
#include "game/save/GameStats.h"
#include "game/scenes/GameContent.h"
#include "game/store/PowerExtraTime.h"
#include "game/store/StoreManagers.h"
#include "support/WorldDriver.h"

using eng::PrefValue;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// The values put under each key in turn. They mix floats, ints and a string whatever type the key
// normally holds, so a getter also meets a value of the wrong type. The list is built once, on
// first use.
const std::vector<PrefValue>& HostileValues() {
  static const std::vector<PrefValue> values = {
      PrefValue::Float(kNaN),   PrefValue::Float(kInf), PrefValue::Float(-kInf),  PrefValue::Float(1e10f),
      PrefValue::Float(-1e10f), PrefValue::Float(-1),   PrefValue::Int(-1),       PrefValue::Int(kIntMax),
      PrefValue::Int(kIntMin),  PrefValue::Int(1000000000), PrefValue::String("1e10"),
  };
  return values;
}

// NaN never equals itself, so a plain comparison would report an untouched NaN as changed. A NaN
// float matches any other NaN float; everything else goes by ==.
bool SameBits(const PrefValue& a, const PrefValue& b) {
  if (a.type == PrefValue::Type::Float && b.type == PrefValue::Type::Float && std::isnan(a.f)) return std::isnan(b.f);
  return a == b;
}

std::string Describe(const PrefValue& v) {
  switch (v.type) {
    case PrefValue::Type::Int: return "int " + std::to_string(v.i);
    case PrefValue::Type::Float: return "float " + std::to_string(v.f);
    case PrefValue::Type::String: return "string " + v.s;
  }
  return "?";
}

// A save holding `values` as loaded from a file: NaN included, which no setter would store.
struct SavedWorld {
  // The test and the backend share one storage map, so after the reads the test can look straight
  // at what the save holds, without going through the prefs it is checking.
  explicit SavedWorld(const eng::MemoryPrefsBackend::Storage& values)
      : storage(std::make_shared<eng::MemoryPrefsBackend::Storage>(values)),
        prefs(std::make_unique<eng::MemoryPrefsBackend>(storage)),
        world(eng::WorldConfig{.seed = 3, .prefs = &prefs}) {}
  // The order of these members matters: the prefs are built on the storage and the world points at
  // the prefs. Members are destroyed in reverse, so the world goes first, while its prefs still
  // exist.
  std::shared_ptr<eng::MemoryPrefsBackend::Storage> storage;
  eng::Prefs prefs;
  eng::World world;
};

// One saved key, the inclusive range its reading must fall in, and the getter that reads it. The
// getter takes every possible source and uses the one it needs, so a single loop can run all rows.
struct Row {
  const char* key;
  // A double holds every int exactly, so a bound such as kIntMax compares without rounding; a
  // float could not do that.
  double lo, hi;  // what the game may read
  std::function<double(GameStats&, DataManager&, eng::Prefs&)> read;
};

// Wraps a GameStats getter of any numeric return type as a row's read function. The member pointer
// is captured by value, and the object is supplied on each call, since every case builds a new
// world.
template <typename T>
std::function<double(GameStats&, DataManager&, eng::Prefs&)> Stat(T (GameStats::*get)()) {
  return [get](GameStats& s, DataManager&, eng::Prefs&) { return static_cast<double>((s.*get)()); };
}
// The same for DataManager, whose getters used here are const and so need a separate pointer type.
template <typename T>
std::function<double(GameStats&, DataManager&, eng::Prefs&)> Data(T (DataManager::*get)() const) {
  return [get](GameStats&, DataManager& d, eng::Prefs&) { return static_cast<double>((d.*get)()); };
}
// Reads through the prefs alone. The lambda keeps the pointer, not a copy of the text, so the key
// must outlive the table, as a constant does.
std::function<double(GameStats&, DataManager&, eng::Prefs&)> Extra(const char* key) {
  return [key](GameStats&, DataManager&, eng::Prefs& p) { return static_cast<double>(PowerExtraTime::Read(p, key)); };
}

const std::vector<Row>& Rows() {
  // The 1.01 limits are doubles while the getters' limit is a float: 1.01f is about 1.00999999,
  // just below 1.01, so a reading clamped to it still passes.
  static const std::vector<Row> rows = {
      {"coins", 0, kIntMax, Stat(&GameStats::CoinsCount)},
      {"highScore", 0, kIntMax, Stat(&GameStats::HighScore)},
      {"magnetValue", 0, 1.01, Stat(&GameStats::Magnet_Value)},
      {"jetValue", 0, 1.01, Stat(&GameStats::JetFlying_Value)},
      {"doubleCoinValue", 0, 1.01, Stat(&GameStats::DoubleCoins_Value)},
      {"validBuyMagnetCoins", 0, kIntMax, Stat(&GameStats::VALIDBuyMagnetCoins)},
      {"validBuyFlyingJetCoins", 0, kIntMax, Stat(&GameStats::VALIDBuyFlyingJetCoins)},
      {"validBuyDoubleCoinsDis", 0, kIntMax, Stat(&GameStats::VALIDBuyDoubleCoinsDis)},
      {"playerSelect", 0, 4, Stat(&GameStats::PlayerSelect)},
      {"magnetpowerupclickCount", 0, 6, Stat(&GameStats::MagnetPowerUpClickCount)},
      {"doublecoinpowerupclickcount", 0, 6, Stat(&GameStats::DoubleCoinPowerUpClickCount)},
      {"jetpowerupclickcount", 0, 6, Stat(&GameStats::JetPowerUpClickCount)},
      {"vantrelpurchase", 0, kIntMax, Stat(&GameStats::VantrelPurchase)},
      // Flags: any int but 0 means done, so every int is one the game can hold.
      {"firstTimedoubletapPower", kIntMin, kIntMax, Stat(&GameStats::FirstTimeDoubleTapPower)},
      {"firsttimeDoubletapiconShow", kIntMin, kIntMax, Stat(&GameStats::FirstTimeDoubleTapIconShow)},
      {"rewardDailyChallenge", 0, 2, Stat(&GameStats::RewardDailyChallenge)},
      {"getRewardDailyChallenge", 0, 7, Stat(&GameStats::GetRewardDailyChallenge)},
      {"LastDay", 0, 366, Data(&DataManager::LastDayPlay)},
      {"GetCurrentDayChellengedPrefs", -1, kIntMax, Data(&DataManager::GetTodaysChallengedIndex)},
      {"_currentAlphabetIndex", 0, 8, Data(&DataManager::currentAlphabetIndex)},
      {"StowBoxArray:Bool:L:IsAlphabetPick", 0, 64,
       [](GameStats&, DataManager& d, eng::Prefs&) { return static_cast<double>(d.IsAlphabetPick().size()); }},
      {"MagnetTime", 0, 6, Extra(PowerExtraTime::kMagnetKey)},
      {"Flying", 0, 12, Extra(PowerExtraTime::kJetpackKey)},
      {"DoubleCoins", 0, 12, Extra(PowerExtraTime::kDoubleCoinsKey)},
  };
  return rows;
}

}  // namespace

TEST(SavedValuesTest, EverySavedNumberReadsWithinWhatTheGameCanHoldReportedOnceAndUnchangedInTheSave) {
  for (const Row& row : Rows()) {
    for (const PrefValue& hostile : HostileValues()) {
      SCOPED_TRACE(std::string(row.key) + " = " + Describe(hostile));
      // Each pair of key and value gets its own save and world, so one key's report or repair
      // cannot hide another's.
      SavedWorld w({{row.key, hostile}});
      // The capture starts before the components are created, so a report made while they are set
      // up is counted too.
      eng::LogCapture log;
      GameStats& stats = w.world.Create("GameManager").Add<GameStats>();
      DataManager& data = w.world.Create("DataManager").Add<DataManager>();
      // Reading three times is what tests "reported once": a getter that warned on each call would
      // log three.
      for (int read = 0; read < 3; ++read) {
        const double v = row.read(stats, data, w.prefs);
        ASSERT_TRUE(std::isfinite(v));
        EXPECT_GE(v, row.lo);
        EXPECT_LE(v, row.hi);
      }
      EXPECT_TRUE(SameBits(w.storage->at(row.key), hostile)) << "a read never writes the value back";
      // At most one, not exactly one, because some of these values are in range for some keys,
      // such as kIntMax for coins. The space after the key keeps it from matching a longer key
      // that begins the same way.
      EXPECT_LE(log.Count(std::string("saved ") + row.key + " "), 1);
    }
  }
}

TEST(SavedValuesTest, AValueOutOfRangeReadsAsTheNearestOneOrAsTheDefaultWhereNearestMeansSomethingElse) {
  struct Case {
    const char* key;
    PrefValue saved;
    // The expected value is compared exactly. That is why the table writes 1.01f: widened to
    // double it equals the float the getter returns, where a plain 1.01 would not.
    double reads;
  } cases[] = {
      {"magnetpowerupclickCount", PrefValue::Int(1000), 6},  // more than bought reads as all bought
      {"magnetValue", PrefValue::Float(kInf), 1.01f},
      {"magnetValue", PrefValue::Float(kNaN), 0},
      {"Flying", PrefValue::Float(1e10f), 12},
      {"MagnetTime", PrefValue::Float(-5), 0},
      {"playerSelect", PrefValue::Int(9), 0},              // no sixth character: the first
      {"getRewardDailyChallenge", PrefValue::Int(8), 0},   // past the cycle: a new cycle
      {"rewardDailyChallenge", PrefValue::Int(-1), 0},
      {"coins", PrefValue::Int(kIntMax), kIntMax},         // in range: as saved
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + Describe(c.saved));
    SavedWorld w({{c.key, c.saved}});
    eng::LogCapture log;
    GameStats& stats = w.world.Create("GameManager").Add<GameStats>();
    DataManager& data = w.world.Create("DataManager").Add<DataManager>();
    // Borrows the getter from the row with the same key, so a case's key must be one that Rows()
    // lists.
    for (const Row& row : Rows())
      if (std::string(row.key) == c.key) {
        EXPECT_EQ(row.read(stats, data, w.prefs), c.reads);
      }
    // The coins case is in range and must stay silent; each of the others must log exactly one
    // warning.
    EXPECT_EQ(log.CountLevel(eng::LogLevel::Warning), c.key == std::string("coins") ? 0 : 1);
  }
}

// The screens and the run read the same keys: with every saved number hostile at once, the store
// shows durations it can hold, the powers last what six steps can give, and a run plays.
TEST(SavedValuesTest, TheStoreAndARunWithEverySavedNumberHostile) {
  for (const PrefValue& hostile : HostileValues()) {
    SCOPED_TRACE(Describe(hostile));
    // These two keep ordinary values. The emplace calls below leave a key that already exists
    // alone, so no hostile value can replace them.
    eng::MemoryPrefsBackend::Storage saved = {{"GDRPEnable", PrefValue::Int(1)}, {"ConsentValue", PrefValue::Int(2)}};
    for (const Row& row : Rows()) saved.emplace(row.key, hostile);
    // Keys with no row in the table, put in the save so that the store and the run meet them as
    // well. The space that begins " SMT" is part of the key.
    for (const char* key : {"Tutorial", "SETCOUNT", "Purchase1", "Purchase4", "ratedTheGame", " SMT", "SFET",
                            "ValidCoinsToBuyMagnet"})
      saved.emplace(key, hostile);
    SavedWorld w(saved);
    // The state is static and the loop builds a new world for each value, so it is reset before
    // each one starts and again after it shuts down.
    MyGame::gameState = MyGame::GameState::None;
    RegisterGame(w.world);
    w.world.LoadSceneNow(kGamePlayScene);
    testsupport::StepSeconds(w.world, 0.5);
    ASSERT_TRUE(testsupport::PressVisible(w.world, MainMenuScreen::kStoreCallBack));
    testsupport::StepSeconds(w.world, 0.1);
    auto* store = static_cast<StoreManagers*>(MenuManager::Instance()->LiveMenu(ScreenState::STORE));
    ASSERT_NE(store, nullptr);
    for (auto* label : {store->magnetTime.get(), store->jetTime.get(), store->doubleCoinsTime.get()}) {
      ASSERT_NE(label, nullptr);
      const std::string text(label->text());
      // Searching backwards from position 0 can only match at the very start, so this tests the
      // prefix. It must hold before the next line, which skips those six characters and parses the
      // number after them.
      ASSERT_EQ(text.rfind("Lasts ", 0), 0u) << text;
      const int seconds = std::stoi(text.substr(6));
      // The range is 7 seconds plus an extra of 0 to 12, the widest that the time rows in Rows()
      // allow: a huge saved jetpack time is cut to 12 and shows at most 19.
      EXPECT_GE(seconds, 7) << text;
      EXPECT_LE(seconds, 19) << text;
    }
    testsupport::PressVisible(w.world, StoreManagers::kCloseStoreCallBack);
    testsupport::StepSeconds(w.world, 0.1);
    ASSERT_TRUE(testsupport::PressVisible(w.world, MainMenuScreen::kPlayButtonClicked));
    testsupport::StepSeconds(w.world, 0.5);
    // The result is ignored because the offer may not appear; when it does, it has to be declined
    // for the run to start.
    testsupport::PressVisible(w.world, "NoButton");
    // Waits up to eight seconds for the HUD, closing an ad whenever one is in the way.
    for (int i = 0; i < 8 && !HudController::Instance(); ++i) {
      testsupport::StepSeconds(w.world, 1);
      testsupport::PressVisible(w.world, "AdCloseButton");
    }
    testsupport::StepSeconds(w.world, 3);
    EXPECT_EQ(MyGame::gameState, MyGame::GameState::Playing);
    if (PlayerPowerManager* powers = PlayerPowerManager::instance()) {
      for (float d : {powers->MagnetDuration(), powers->JetPackDuration(), powers->DoubleCoinsDuration()}) {
        // The upper bound alone would let minus infinity through, so finiteness is checked on its
        // own.
        EXPECT_TRUE(std::isfinite(d));
        EXPECT_LE(d, 7 + 12);
      }
    }
    w.world.Shutdown();
    MyGame::gameState = MyGame::GameState::None;
  }
}

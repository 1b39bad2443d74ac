/*
 * Checks that typed key-value settings convert, overwrite, persist and refuse values as their
 * callers rely on. The tests write through Prefs and then look at a MemoryPrefsBackend::Storage
 * held by shared pointer, which outlives the Prefs object and so plays the part of the disk.
 * Reading the storage right after a setter shows that changes are written through at once, and a
 * second Prefs on the same storage stands for a relaunch. Other tests cover the change of a key's
 * type, rewriting without allocation, running without a backend, and the refusal of NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/Prefs.h"
#include "support/AllocationCounter.h"

using eng::MemoryPrefsBackend;
using eng::Prefs;
using eng::PrefValue;

TEST(PrefsTest, GettersConvertIntToFloatAndOtherwiseFallBackToTheDefault) {
  // The getters below are called with the defaults -1, -1.5 and "def", so these values in a row
  // mean a fallback. The float 2.5 read as an int gives -1, not a truncated 2, and the text "12"
  // is not parsed as a number. The zero row shows that a stored 0 is not mistaken for a missing
  // key.
  struct Case {
    const char* name;
    PrefValue stored;
    int32_t asInt;
    float asFloat;
    std::string asString;
  } cases[] = {
      {"int", PrefValue::Int(7), 7, 7.0f, "def"},
      {"int zero", PrefValue::Int(0), 0, 0.0f, "def"},
      {"negative int", PrefValue::Int(-3), -3, -3.0f, "def"},
      {"float", PrefValue::Float(2.5f), -1, 2.5f, "def"},
      {"string", PrefValue::String("12"), -1, -1.5f, "12"},
      {"empty string", PrefValue::String(""), -1, -1.5f, ""},
  };
  for (const Case& c : cases) {
    Prefs prefs;
    // Stores through the setter of the matching type, so the type reported later comes from Prefs
    // itself and not from the table.
    switch (c.stored.type) {
      case PrefValue::Type::Int: prefs.SetInt("k", c.stored.i); break;
      case PrefValue::Type::Float: prefs.SetFloat("k", c.stored.f); break;
      case PrefValue::Type::String: prefs.SetString("k", c.stored.s); break;
    }
    EXPECT_TRUE(prefs.HasKey("k")) << c.name;
    EXPECT_EQ(prefs.GetInt("k", -1), c.asInt) << c.name;
    EXPECT_EQ(prefs.GetFloat("k", -1.5f), c.asFloat) << c.name;
    EXPECT_EQ(prefs.GetString("k", "def"), c.asString) << c.name;
    PrefValue::Type type;
    ASSERT_TRUE(prefs.TypeOf("k", type)) << c.name;
    EXPECT_EQ(type, c.stored.type) << c.name;
  }

  // With no key stored, each getter hands back the default it was given.
  Prefs empty;
  PrefValue::Type type;
  EXPECT_FALSE(empty.HasKey("k"));
  EXPECT_FALSE(empty.TypeOf("k", type));
  EXPECT_EQ(empty.GetInt("k", -1), -1);
  EXPECT_EQ(empty.GetFloat("k", -1.5f), -1.5f);
  EXPECT_EQ(empty.GetString("k", "def"), "def");
}

TEST(PrefsTest, EveryChangeReachesTheBackendAtOnceAndSurvivesARestart) {
  // Held outside the inner scope so that it survives the first Prefs, as saved data survives the
  // end of a program.
  auto storage = std::make_shared<MemoryPrefsBackend::Storage>();
  {
    Prefs prefs(std::make_unique<MemoryPrefsBackend>(storage));
    prefs.SetInt("coins", 120);
    EXPECT_EQ(storage->at("coins"), PrefValue::Int(120)) << "written before the Prefs goes away";
    prefs.SetFloat("volume", 0.75f);
    prefs.SetString("name", "Ana");
    prefs.SetInt("Coins", 5);  // keys are case-sensitive
    prefs.SetInt("temp", 1);
    prefs.DeleteKey("temp");
    EXPECT_EQ(storage->count("temp"), 0u);
    // Deleting a key that was never set must be harmless and leave the others alone, which the
    // entry count below confirms.
    prefs.DeleteKey("never-set");
  }
  Prefs relaunched(std::make_unique<MemoryPrefsBackend>(storage));
  EXPECT_EQ(relaunched.GetInt("coins"), 120);
  EXPECT_EQ(relaunched.GetInt("Coins"), 5);
  EXPECT_EQ(relaunched.GetFloat("volume"), 0.75f);
  EXPECT_EQ(relaunched.GetString("name"), "Ana");
  EXPECT_FALSE(relaunched.HasKey("temp"));
  // Four remain: coins, Coins, volume and name. Upper case sorts before lower case in byte order,
  // so Coins comes first.
  EXPECT_EQ(relaunched.Entries().size(), 4u);
  EXPECT_EQ(relaunched.Entries().begin()->first, "Coins") << "entries are sorted by key";

  relaunched.DeleteAll();
  EXPECT_TRUE(relaunched.Entries().empty());
  EXPECT_TRUE(storage->empty());
}

TEST(PrefsTest, SettingAnotherTypeReplacesTheType) {
  auto storage = std::make_shared<MemoryPrefsBackend::Storage>();
  Prefs prefs(std::make_unique<MemoryPrefsBackend>(storage));
  prefs.SetInt("k", 3);
  prefs.SetString("k", "three");
  PrefValue::Type type;
  ASSERT_TRUE(prefs.TypeOf("k", type));
  EXPECT_EQ(type, PrefValue::Type::String);
  // The old 3 must not shine through once the key holds text; a number getter falls back to its
  // default.
  EXPECT_EQ(prefs.GetInt("k", -1), -1);
  EXPECT_EQ(storage->at("k"), PrefValue::String("three"));

  prefs.SetFloat("k", 0.5f);
  EXPECT_EQ(prefs.GetString("k", "def"), "def");
  EXPECT_EQ(prefs.GetFloat("k"), 0.5f);
  EXPECT_EQ(storage->at("k"), PrefValue::Float(0.5f));
}

// A stored text is rewritten in place, whatever the key held before, and reads back exactly.
TEST(PrefsTest, RewritingAStoredTextAllocatesNothingAndKeepsItsType) {
  auto storage = std::make_shared<MemoryPrefsBackend::Storage>();
  Prefs prefs(std::make_unique<MemoryPrefsBackend>(storage));
  // The second text is the shorter one, 32 against 40 characters, so it fits the buffer that the
  // first already allocated. A longer one would have to allocate.
  const std::string first(40, 'a'), second(32, 'b');  // longer than a string keeps inline
  prefs.SetString("text", first);
  prefs.SetInt("was int", 7);
  prefs.SetString("was int", first);
  // Read after all the setup, so the difference covers the single rewrite below, including its
  // write-through to the storage.
  uint64_t before = testsupport::AllocationCount();
  prefs.SetString("text", second);
  EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
  EXPECT_EQ(prefs.GetString("text"), second);
  EXPECT_TRUE(prefs.StringIs("text", second));
  EXPECT_FALSE(prefs.StringIs("text", first));
  EXPECT_EQ(storage->at("text"), PrefValue::String(second));

  // An int turned text and back reads as the new type only.
  EXPECT_EQ(prefs.GetInt("was int", -1), -1);
  // StringIs must agree with the current type: true while the key holds the text, false as soon as
  // an int replaces it, even if the old text's buffer is kept for reuse.
  EXPECT_TRUE(prefs.StringIs("was int", first));
  prefs.SetInt("was int", 3);
  EXPECT_FALSE(prefs.StringIs("was int", first));
  EXPECT_EQ(prefs.GetInt("was int"), 3);
  EXPECT_EQ(storage->at("was int"), PrefValue::Int(3));
  EXPECT_FALSE(prefs.StringIs("absent", ""));
}

TEST(PrefsTest, NullBackendKeepsValuesInMemory) {
  // Without a backend nothing is written anywhere, yet the setters, getters and deletes work as
  // usual.
  Prefs prefs(nullptr);
  prefs.SetInt("a", 1);
  EXPECT_EQ(prefs.GetInt("a"), 1);
  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("a"));
}

TEST(PrefsTest, NanIsRefusedAsAProgrammingError) {
  auto storage = std::make_shared<MemoryPrefsBackend::Storage>();
  Prefs prefs(std::make_unique<MemoryPrefsBackend>(storage));
  // Gives the key a good value first, so that the refused write has something it could damage.
  prefs.SetFloat("k", 1.0f);
  eng::LogCapture log;
  // In a debug build the statement runs in a child process that must die with this message, so
  // this process sees none of its effects. With NDEBUG it runs right here and returns, which is
  // why the log and the kept value are checked in that build alone.
  EXPECT_DEBUG_DEATH(prefs.SetFloat("k", std::nanf("")), "engine check failed");
#ifdef NDEBUG
  EXPECT_TRUE(log.Contains("SetFloat('k') with NaN"));
  EXPECT_EQ(prefs.GetFloat("k"), 1.0f) << "the old value stays";
  EXPECT_EQ(storage->at("k"), PrefValue::Float(1.0f));
#endif
}

#include <gtest/gtest.h>

#include <string>

#include "platform/core/LineRing.h"

namespace {

using platform::LineRing;

TEST(LineRingTest, KeepsTheNewestLinesUpToItsBoundNewestLast) {
  LineRing ring(3);
  for (const char* l : {"a", "b", "c", "d", "e"}) ring.Push(l);
  EXPECT_EQ(ring.size(), 3u);
  EXPECT_EQ(ring.Text(), "c\nd\ne\n");
}

TEST(LineRingTest, StoredTextReadsBackAndALowerBoundKeepsItsNewestLines) {
  LineRing first(10);
  for (const char* l : {"1", "2", "3", "4"}) first.Push(l);
  // The studio lowered the bound since the lines were stored: the newest of them stay.
  LineRing ring(2);
  ring.Load(first.Text());
  EXPECT_EQ(ring.Text(), "3\n4\n");
  ring.Push("5");
  EXPECT_EQ(ring.Text(), "4\n5\n");
}

TEST(LineRingTest, EmptyOrBrokenStorageAndLineBreaksInsideALine) {
  struct Case {
    const char* stored;
    const char* pushed;
    const char* text;
  } cases[] = {
      {"", "x", "x\n"},
      {"\n\n", "x", "x\n"},        // empty lines are no events
      {"a\nb", "x", "a\nb\nx\n"},  // a last line cut short of its break still counts
      {"a", "p\nq", "a\np q\n"},   // a break inside a pushed line would make two events
  };
  for (const Case& c : cases) {
    LineRing ring(5);
    ring.Load(c.stored);
    ring.Push(c.pushed);
    EXPECT_EQ(ring.Text(), c.text) << "stored '" << c.stored << "'";
  }
}

TEST(LineRingTest, ABoundBelowOneKeepsOneLine) {
  LineRing ring(0);
  ring.Push("a");
  ring.Push("b");
  EXPECT_EQ(ring.Text(), "b\n");
}

}  // namespace

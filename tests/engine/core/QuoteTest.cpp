#include <gtest/gtest.h>

#include <string>

#include "engine/core/Quote.h"

using namespace eng::quote;

TEST(QuoteTest, ControlBytesAreEscapedAndNothingElseChanges) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"plain text, é and 1e400", "plain text, é and 1e400"},
      {"a\\b", "a\\\\b"},
      {"tab\there\nnew\rCR", "tab\\there\\nnew\\rCR"},
      {std::string("nul\0bell\a", 9) + "\x1b[2J\x7f", "nul\\x00bell\\x07\\x1b[2J\\x7f"},
  };
  for (const Case& c : cases) EXPECT_EQ(Escape(c.in), c.out) << c.in;
}

TEST(QuoteTest, QuotedTextStopsAtTwoHundredBytesWithoutSplittingACharacter) {
  EXPECT_EQ(Quoted("short"), "'short'");
  EXPECT_EQ(Quoted(std::string(200, 'x')), "'" + std::string(200, 'x') + "'");
  EXPECT_EQ(Quoted(std::string(100000, 'x')), "'" + std::string(200, 'x') + "...'");
  // 199 ASCII bytes and then a two-byte character: the cut falls before it, not in its middle.
  EXPECT_EQ(Quoted(std::string(199, 'a') + "éé"), "'" + std::string(199, 'a') + "...'");
  // A cut line still shows its control bytes escaped.
  EXPECT_EQ(Shortened(std::string(300, '\n'), 3), "\\n\\n\\n...");
}

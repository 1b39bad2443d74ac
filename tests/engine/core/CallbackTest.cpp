#include "engine/core/Callback.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace {

// Counts the live copies of a captured value, so a test sees every copy destroyed exactly once.
struct Tracked {
  static inline int live = 0;
  int value;
  explicit Tracked(int v) : value(v) { ++live; }
  Tracked(const Tracked& o) : value(o.value) { ++live; }
  Tracked(Tracked&& o) noexcept : value(o.value) { ++live; }
  ~Tracked() { --live; }
};

// The three ways a callable is kept (its bytes alone, in place with its own copy and destructor,
// on the heap): each is called with its captures, copied independently, moved out and destroyed
// once.
TEST(CallbackTest, EveryKindOfCallableIsCalledCopiedMovedAndDestroyedOnce) {
  struct Case {
    const char* kind;
    std::function<eng::Callback<int(int)>(int base)> make;
  };
  const Case cases[] = {
      {"plain bytes", [](int base) { return eng::Callback<int(int)>([base](int x) { return base + x; }); }},
      {"in place", [](int base) {
         return eng::Callback<int(int)>([t = Tracked(base), s = std::string("x")](int x) { return t.value + x + int(s.size()) - 1; });
       }},
      {"on the heap", [](int base) {
         std::array<int, 32> big{};
         big[31] = base;
         return eng::Callback<int(int)>([big, t = Tracked(0)](int x) { return big[31] + x + t.value; });
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Tracked::live = 0;
    {
      eng::Callback<int(int)> a = c.make(10);
      ASSERT_TRUE(a);
      EXPECT_EQ(a(5), 15);
      eng::Callback<int(int)> b = a;  // a copy calls the same way and lives on its own
      a = c.make(100);
      EXPECT_EQ(b(5), 15);
      EXPECT_EQ(a(5), 105);
      eng::Callback<int(int)> moved = std::move(b);
      EXPECT_FALSE(b);  // NOLINT: a moved-from callback is empty
      EXPECT_EQ(moved(1), 11);
      moved = nullptr;
      EXPECT_TRUE(moved == nullptr);
    }
    EXPECT_EQ(Tracked::live, 0);
  }
}

int Seven() { return 7; }

TEST(CallbackTest, AFunctionCallsAndEmptyCallbacksAreFalseReturningAValueInitialisedResult) {
  eng::Callback<int()> fromFunction = Seven;
  EXPECT_TRUE(fromFunction);
  EXPECT_EQ(fromFunction(), 7);

  eng::Callback<int()> none;
  eng::Callback<void()> fromNull = nullptr;
  int (*nullFn)() = nullptr;
  eng::Callback<int()> fromNullPointer = nullFn;
  EXPECT_FALSE(none);
  EXPECT_FALSE(fromNull);
  EXPECT_FALSE(fromNullPointer);
  EXPECT_EQ(none(), 0);  // reported as a programming error; the game keeps running
  fromNull();
}

TEST(CallbackTest, ArgumentsArePassedAsDeclaredAndAMutableCallableKeepsItsState) {
  eng::Callback<void(std::string&, const std::string&)> append = [](std::string& to, const std::string& s) { to += s; };
  std::string text = "a";
  append(text, "b");
  EXPECT_EQ(text, "ab");

  eng::Callback<int()> counter = [n = 0]() mutable { return ++n; };
  counter();
  EXPECT_EQ(counter(), 2);

  auto owned = std::make_unique<int>(7);
  eng::Callback<int()> byPointer = [p = owned.get()] { return *p; };
  EXPECT_EQ(byPointer(), 7);
}

}  // namespace

// The component class names the log shows.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"

namespace {

struct LoggedByName : eng::Component {};

}  // namespace

namespace outer::inner {
struct Nested : eng::Component {};
}  // namespace outer::inner

namespace {

TEST(ComponentTypeNameTest, ALiveComponentNamesItsClassWithItsNamespaces) {
  eng::World w;
  auto& o = w.Create("O");
  EXPECT_EQ(o.Add<LoggedByName>().TypeName(), "(anonymous namespace)::LoggedByName");
  EXPECT_EQ(o.Add<outer::inner::Nested>().TypeName(), "outer::inner::Nested");
}

TEST(ComponentTypeNameTest, OnlyPlainClassNamesAreReadOthersShowAsTheyAre) {
  struct Case {
    const char* mangled;
    const char* shown;
  } cases[] = {
      {"14MainMenuScreen", "MainMenuScreen"},
      {"N8platform10TestAdViewE", "platform::TestAdView"},
      {"N3eng3RefIiEE", "N3eng3RefIiEE"},  // a template
      {"Z4mainE5Local", "Z4mainE5Local"},  // a local class
      {"99Short", "99Short"},              // a length past the end
      {"3Abcx", "3Abcx"},                  // text after a plain name
      {"N3AbcE", "Abc"},
      {"NE", "NE"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::Component::ReadableTypeName(c.mangled), c.shown) << c.mangled;
}

}  // namespace

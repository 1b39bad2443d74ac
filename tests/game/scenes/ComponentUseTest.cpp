// Every component type of the game is attached somewhere in its scenes or templates: a type no
// scene meets is dead weight a newcomer would still have to read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/Engine.h"
#include "game/scenes/GameContent.h"
#include "support/GameWorld.h"
#include "support/WorldDriver.h"

namespace {

namespace fs = std::filesystem;

// Component classes declared under game/, by name: classes deriving, directly or through another
// such class, from eng::Component or one of the engine's components.
std::set<std::string> GameComponentTypes() {
  std::map<std::string, std::string> baseOf;
  const std::regex decl(R"(class\s+(\w+)(?:\s+final)?\s*:\s*public\s+(?:eng::)?(\w+))");
  for (const auto& e : fs::recursive_directory_iterator(fs::path(VD_SOURCE_DIR) / "game")) {
    if (e.path().extension() != ".h") continue;
    std::ifstream in(e.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    for (std::sregex_iterator it(s.begin(), s.end(), decl), end; it != end; ++it) baseOf[(*it)[1]] = (*it)[2];
  }
  const std::set<std::string> engineBases = {"Component",      "Collider",     "BoxCollider",
                                             "SphereCollider", "RampCollider", "CharacterMover"};
  std::set<std::string> out;
  for (const auto& [name, base] : baseOf) {
    std::string b = base;
    for (int depth = 0; depth < 8 && !engineBases.count(b) && baseOf.count(b); ++depth) b = baseOf[b];
    if (engineBases.count(b)) out.insert(name);
  }
  return out;
}

void Collect(eng::World& w, std::set<std::string>& met) {
  w.ForEachObject([&](const eng::SceneObject& o) {
    for (size_t i = 0; i < o.components().size(); ++i)
      if (const eng::Component* c = o.ComponentAt(i)) met.insert(c->TypeName());
  });
}

}  // namespace

TEST(ComponentUseTest, EveryGameComponentTypeIsAttachedInAScene) {
  std::set<std::string> met;
  {
    eng::World w;
    RegisterGame(w);
    w.LoadSceneNow(kLoadingScene);
    testsupport::StepSeconds(w, 0.5);
    Collect(w, met);
  }
  {
    eng::World w;
    testsupport::LoadAnsweredPlayScene(w);
    testsupport::StepSeconds(w, 1);
    Collect(w, met);
    // Every template, built once, switched off.
    for (eng::TemplateId id = 1; id <= w.templates().Count(); ++id) w.Instantiate(id, {}, false);
    Collect(w, met);
    w.Shutdown();
  }
  // Types that are attached by code rather than by a scene, each for its reason. (The pickups'
  // clearance volumes TouchWithHurdle and MudHurdles are gone: the HurdleForCoins on every train
  // and barricade switches off whatever coin, pickup or letter lies inside it, which
  // ItemsClearOfObstaclesTest checks every frame of a long run.)
  const std::map<std::string, std::string> explained = {
      {"Autopilot", "added by the session for --autopilot (autopilot::AddSessionObjects)"},
      {"RunRecorder", "added by the session for --autopilot (autopilot::AddSessionObjects)"},
      {"BaseAdNetwork", "the base of the ad networks, never attached itself"},
      {"BaseMenu", "the base of the menu screens, never attached itself"},
      {"PriceTag", "added to a priced control by its first PriceTag::Mark"},
  };
  std::string unmet;
  for (const std::string& type : GameComponentTypes())
    if (!met.count(type) && !explained.count(type)) unmet += " " + type;
  EXPECT_EQ(unmet, "") << "component types no scene or template attaches";
}

#include "game/scenes/TutorialSetup.h"

#include <string_view>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "game/player/TutorialLookout.h"
#include "game/player/TutorialManager.h"
#include "game/scenes/UiKit.h"

using namespace eng;

namespace {

// ---- the lookout, world units from the runner's feet: one lane wide, about a second ahead at
// the start speed, so a prompt is up before the obstacle arrives.
const Vec3 kLookoutSize{3, 6, 10};
const Vec3 kLookoutCenter{0, 3, 32};

// A prompt over the far track, clear of the runner and the obstacle ahead: a big arrow and what to do, hidden until asked for.
ObjectId Prompt(World& w, std::string_view name, ObjectId parent, Name arrow, std::string_view text) {
  auto& prompt = ui::Panel(w, name, parent, ui::palette::kShade, "card");
  prompt.Get<RectTransform>()->SetRect(0, 150, 480, 220);  // above the runner, below the HUD's toasts
  prompt.Get<Image>()->raycastTarget = false;  // the swipe it asks for must reach the run
  auto& picture = ui::Panel(w, "Arrow", prompt.id(), ui::palette::kAccent, arrow);
  picture.Get<RectTransform>()->SetRect(0, 35, 120, 120);
  picture.Get<Image>()->preserveAspect = true;
  picture.Get<Image>()->raycastTarget = false;
  auto& label = ui::Styled(w, "Label", prompt.id(), text, ui::style::kOverWorld);
  label.object().Get<RectTransform>()->SetRect(0, -72, 470, 56);
  prompt.SetActive(false);
  return prompt.id();
}

}  // namespace

void BuildTutorial(World& w, ObjectId player) {
  // Its own canvas below the screens, so a popup over the run covers a prompt.
  auto& canvasObj = w.Create("TutorialCanvas");
  canvasObj.Add<Canvas>().sortOrder = -1;

  auto& tutorial = w.Create("TutorialManager").Add<TutorialManager>();
  tutorial.upArrow = Prompt(w, "upArrow", canvasObj.id(), "arrow_up", "Swipe up to jump");
  tutorial.DownArrow = Prompt(w, "DownArrow", canvasObj.id(), "arrow_down", "Swipe down to roll");
  tutorial.LeftRight = Prompt(w, "LeftRight", canvasObj.id(), "arrow_sides", "Swipe to change lane");

  auto& lookout = w.Create("TutorialLookout", player);
  lookout.SetTag("TutorialLookout");
  auto& reach = lookout.Add<BoxCollider>();
  reach.isTrigger = true;
  reach.size = kLookoutSize;
  reach.center = kLookoutCenter;
  lookout.Add<TutorialLookout>();
}

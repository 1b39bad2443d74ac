#include "game/scenes/SteeringSetup.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/player/SwipeController.h"
#include "game/player/TapZoneControl.h"
#include "game/scenes/UiKit.h"

using namespace eng;

namespace {

// One zone: a faint plate over a share of the screen with what a tap there does.
void Zone(World& w, ObjectId parent, const char* name, Vec2 min, Vec2 max, const char* text) {
  auto& plate = ui::Panel(w, name, parent, Color::Rgb(0xFFFFFF, 0.12f));
  plate.Get<Image>()->raycastTarget = false;  // the taps go through to the run
  RectTransform& r = *plate.Get<RectTransform>();
  r.Stretch(4, 4, 4, 4);
  r.anchorMin = min, r.anchorMax = max;  // the zone's share of the screen, a little inside it
  auto& label = ui::Styled(w, "Label", plate.id(), text, ui::style::kOverWorld);
  label.object().Get<RectTransform>()->Stretch(8, 8, 8, 8);
}

}  // namespace

void BuildSteering(World& w, ObjectId camera) {
  SceneObject* cam = w.Get(camera);
  if (!cam) return;
  cam->Add<SwipeController>().onlyWhenChosen = true;
  auto& zones = cam->Add<TapZoneControl>();

  // Below the screens, as the tutorial's prompts: a popup over the run covers it.
  auto& canvasObj = w.Create("TapZonesCanvas");
  canvasObj.Add<Canvas>().sortOrder = -1;
  auto& overlay = ui::Node(w, "TapZones", canvasObj.id());
  constexpr float kThird = 1.0f / 3, kTwoThirds = 2.0f / 3;
  Zone(w, overlay.id(), "LeftZone", {0, 0}, {kThird, 1}, "Tap: left");
  Zone(w, overlay.id(), "RightZone", {kTwoThirds, 0}, {1, 1}, "Tap: right");
  Zone(w, overlay.id(), "JumpZone", {kThird, 0.5f}, {kTwoThirds, 1}, "Tap: jump");
  Zone(w, overlay.id(), "RollZone", {kThird, 0}, {kTwoThirds, 0.5f}, "Tap: roll");
  auto& hint = ui::Styled(w, "TwoFingers", overlay.id(), "Two fingers: Vantrel run", ui::style::kOverWorld);
  hint.object().Get<RectTransform>()->SetAnchors({0, 0.18f}, {1, 0.18f}).SetSize({680, 60});
  overlay.SetActive(false);
  zones.overlay = overlay;
}

#include "game/menus/DragBar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/menus/SettingsScreen.h"
#include "game/options/SettingRows.h"

int DragBar::LevelAt(float x, const eng::ScreenRect& bar, int steps) {
  if (bar.w <= 0 || steps <= 0) return 0;
  const float t = std::clamp((x - bar.x) / bar.w, 0.0f, 1.0f);
  return static_cast<int>(std::lround(t * static_cast<float>(steps)));
}

void DragBar::Tick() {
  const eng::Input& in = world().input();
  // Only a press that lands on this bar, and on nothing drawn over it, takes it.
  if (in.GetPointerDown()) dragging_ = world().ui().ElementAt(in.pointerPosition()) == objectId();
  if (!dragging_) return;
  SettingsScreen* s = screen.get();
  const eng::SceneObject* along = bar.get();
  if (s && along) {
    const int level = LevelAt(in.pointerPosition().x, eng::RectTransform::Place(*along).Rect(), SettingRow::kLevelSteps);
    s->SetLevel(row, level);
  }
  if (!in.GetPointer()) dragging_ = false;  // released (this frame or before)
}

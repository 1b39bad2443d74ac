#include "game/menus/SettingsScreen.h"

#include <algorithm>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menus/MainMenuScreen.h"
#include "game/menus/MenuManager.h"
#include "game/options/SettingRows.h"
#include "game/scenes/UiKit.h"

namespace {
constexpr eng::Color kOn = ui::palette::kGo;
constexpr eng::Color kOff = ui::palette::kMuted;
}  // namespace

SettingsScreen::SettingsScreen() {
  RegisterOp(kBackOp, [this] { SettingsBackBtnCallBack(); });
  RegisterOp("CloseNow", [this] {
    closing_ = false;
    if (MenuManager* menus = MenuManager::Instance()) menus->PopMenu();
    // The menu shows the best of the kind of run now chosen.
    if (MainMenuScreen* menu = MainMenuScreen::Instance()) menu->RefreshLabels();
  });
  // One operation kind for every control: which row, and what its control does to it.
  for (size_t i = 0; i < SettingRowCount(); ++i) {
    const SettingRow& r = SettingRowAt(i);
    if (r.kind == SettingRow::Kind::Note) continue;  // nothing to press
    const bool steps = r.kind == SettingRow::Kind::Level || r.kind == SettingRow::Kind::Choice;
    for (int d : {-1, 0, 1}) {
      if (steps == (d == 0)) continue;
      RegisterOp(d < 0 ? r.LessOp() : d > 0 ? r.MoreOp() : r.Op(), [this, i, d] { Use(i, d); });
    }
  }
  // The tabs: the same kind of operation, a row number past the last meaning a page.
  for (size_t p = 0; p < 3; ++p)
    RegisterOp(kPageOp + std::to_string(p), [this, i = SettingRowCount() + p, d = 0] { Use(i, d); });
}

void SettingsScreen::Begin() {
  ShowPage(page);
  Refresh();
}

void SettingsScreen::Tick() {
  // Closed after this frame's Ticks: the back key that closes it must not also reach the main
  // menu below (which would ask to quit).
  if (world().input().GetBackKeyDown()) SettingsBackBtnCallBack();
  // A remap is finished by the shell, between frames: the rows show the key it took.
  if (const int changes = world().input().keys().changes(); changes != keyChanges_) {
    keyChanges_ = changes;
    Refresh();
  }
}

void SettingsScreen::SettingsBackBtnCallBack() {
  if (closing_) return;
  closing_ = true;
  Invoke("CloseNow", 0);
}

void SettingsScreen::ShowPage(int p) {
  page = std::clamp(p, 0, std::max(0, static_cast<int>(pages.size()) - 1));
  for (size_t i = 0; i < pages.size(); ++i) pages[i].SetActive(static_cast<int>(i) == page);
  for (size_t i = 0; i < tabs.size(); ++i) {
    if (eng::Image* tab = tabs[i].get()) ui::MarkTab(*tab, static_cast<int>(i) == page);
  }
}

void SettingsScreen::Use(size_t i, int delta) {
  if (i >= SettingRowCount()) {
    ShowPage(static_cast<int>(i - SettingRowCount()));
    return;
  }
  const SettingRow& row = SettingRowAt(i);
  if (row.kind == SettingRow::Kind::Note) return;
  if (row.kind == SettingRow::Kind::Action) {
    row.Act();
    return;
  }
  if (row.kind == SettingRow::Kind::Toggle) {
    row.Write(row.Read() ? 0 : 1);
    Refresh();
    return;
  }
  const int v = row.Read() + delta;
  if (row.kind == SettingRow::Kind::Level) {
    row.Write(std::clamp(v, 0, SettingRow::kLevelSteps));
  } else {
    const int n = row.choiceCount;
    if (n > 0) row.Write((v % n + n) % n);  // the choices go round
  }
  Refresh();
}

void SettingsScreen::SetLevel(size_t i, int steps) {
  if (i >= SettingRowCount()) return;
  const SettingRow& row = SettingRowAt(i);
  if (row.kind != SettingRow::Kind::Level) return;
  steps = std::clamp(steps, 0, SettingRow::kLevelSteps);
  if (steps == row.Read()) return;
  row.Write(steps);
  Refresh();
}

void SettingsScreen::Refresh() {
  for (size_t i = 0; i < SettingRowCount() && i < rows.size(); ++i) {
    const SettingRow& r = SettingRowAt(i);
    RowWidgets& w = rows[i];
    eng::Text* value = w.value.get();
    switch (r.kind) {
      case SettingRow::Kind::Toggle: {
        const bool on = r.Read() != 0;
        if (value) {
          value->SetText(on ? "On" : "Off");
          value->color = ui::ReadableOn(on ? kOn : kOff);
        }
        if (eng::Image* b = w.button.get()) b->color = on ? kOn : kOff;
        break;
      }
      case SettingRow::Kind::Level: {
        const int steps = std::clamp(r.Read(), 0, SettingRow::kLevelSteps);
        if (value) value->SetText(std::to_string(steps * 100 / SettingRow::kLevelSteps) + "%");
        const float level = static_cast<float>(steps) / SettingRow::kLevelSteps;
        if (eng::Slider* bar = w.bar.get()) bar->SetValue(level);
        if (eng::SceneObject* knob = w.knob.get())
          if (auto* rt = knob->Get<eng::RectTransform>()) rt->SetAnchor({level, 0.5f});
        break;
      }
      case SettingRow::Kind::Choice: {
        const int n = r.choiceCount;
        const int c = n > 0 ? std::clamp(r.Read(), 0, n - 1) : 0;
        if (value && n > 0) value->SetText(r.choices[c]);
        break;
      }
      case SettingRow::Kind::Action:
        if (value && r.text) value->SetText(r.Text());
        break;
      case SettingRow::Kind::Note:
        break;
    }
  }
}

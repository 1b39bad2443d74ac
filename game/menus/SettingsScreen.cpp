#include "game/menus/SettingsScreen.h"

#include <algorithm>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/menus/MainMenuScreen.h"
#include "game/menus/MenuManager.h"
#include "game/options/SettingRows.h"
#include "game/scenes/UiKit.h"

eng::InstanceCache<SettingsScreen> SettingsScreen::instance_;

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
  const std::vector<SettingRow>& all = SettingRows();
  for (size_t i = 0; i < all.size(); ++i) {
    const SettingRow& r = all[i];
    switch (r.kind) {
      case SettingRow::Kind::Toggle:
        RegisterOp(r.Op(), [this, i] {
          const SettingRow& row = SettingRows()[i];
          row.write(row.read() ? 0 : 1);
          Refresh();
        });
        break;
      case SettingRow::Kind::Action:
        RegisterOp(r.Op(), [i] {
          if (const SettingRow& row = SettingRows()[i]; row.act) row.act();
        });
        break;
      case SettingRow::Kind::Level:
      case SettingRow::Kind::Choice:
        RegisterOp(r.LessOp(), [this, i] { Step(i, -1); });
        RegisterOp(r.MoreOp(), [this, i] { Step(i, +1); });
        break;
    }
  }
  for (size_t p = 0; p < SettingPages().size(); ++p)
    RegisterOp("Page" + std::to_string(p), [this, p] { ShowPage(static_cast<int>(p)); });
}

SettingsScreen* SettingsScreen::Instance() { return instance_.Find(); }

void SettingsScreen::Init() { instance_ = this; }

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
    eng::Image* tab = tabs[i].get();
    if (!tab) continue;
    tab->color = static_cast<int>(i) == page ? ui::palette::kAccent : ui::palette::kPanel;
    if (eng::SceneObject* label = tab->object().FindChild("Label"))
      if (eng::Text* t = label->Get<eng::Text>()) t->color = ui::ReadableOn(tab->color);
  }
}

void SettingsScreen::Step(size_t i, int delta) {
  const SettingRow& row = SettingRows()[i];
  const int v = row.read() + delta;
  if (row.kind == SettingRow::Kind::Level) {
    row.write(std::clamp(v, 0, SettingRow::kLevelSteps));
  } else {
    const int n = static_cast<int>(row.choices.size());
    if (n > 0) row.write((v % n + n) % n);  // the choices go round
  }
  Refresh();
}

void SettingsScreen::Refresh() {
  const std::vector<SettingRow>& all = SettingRows();
  for (size_t i = 0; i < all.size() && i < rows.size(); ++i) {
    const SettingRow& r = all[i];
    RowWidgets& w = rows[i];
    eng::Text* value = w.value.get();
    switch (r.kind) {
      case SettingRow::Kind::Toggle: {
        const bool on = r.read() != 0;
        if (value) {
          value->SetText(on ? "On" : "Off");
          value->color = ui::ReadableOn(on ? kOn : kOff);
        }
        if (eng::Image* b = w.button.get()) b->color = on ? kOn : kOff;
        break;
      }
      case SettingRow::Kind::Level: {
        const int steps = std::clamp(r.read(), 0, SettingRow::kLevelSteps);
        if (value) value->SetText(std::to_string(steps * 100 / SettingRow::kLevelSteps) + "%");
        if (eng::Slider* bar = w.bar.get()) bar->SetValue(static_cast<float>(steps) / SettingRow::kLevelSteps);
        break;
      }
      case SettingRow::Kind::Choice: {
        const int n = static_cast<int>(r.choices.size());
        const int c = n > 0 ? std::clamp(r.read(), 0, n - 1) : 0;
        if (value && n > 0) value->SetText(r.choices[static_cast<size_t>(c)]);
        break;
      }
      case SettingRow::Kind::Action:
        if (value && r.text) value->SetText(r.text());
        break;
    }
  }
}

#include "game/scenes/SettingsLayout.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Slider.h"
#include "game/menus/DragBar.h"
#include "game/menus/SettingsScreen.h"
#include "game/options/SettingRows.h"
#include "game/scenes/UiKit.h"

using namespace eng;
using ui::Place;
namespace anchor = ui::anchor;

namespace {

// Reference px. Controls are a thumb's size on the smallest phone (ui::kMinControlSize).
constexpr float kWidth = 620;      // rows and header
constexpr float kRowHeight = 92;
constexpr float kRowStep = 100;
constexpr float kNoteHeight = 128;  // three lines of a caption
constexpr float kNoteStep = 136;
constexpr float kHeader = 112;     // the back button and the title
constexpr float kTabs = 100;
constexpr float kControl = ui::kMinControlSize;
constexpr float kLabelLeft = 24, kLabelWidth = 276;
constexpr float kAreaRight = 12;   // the controls' gap to the row's right edge
constexpr float kKnob = 30;        // a level bar's knob
// A level row's draggable part, from its left edge to this x: up to its − control.
constexpr float kLevelTouchRight = kWidth - kAreaRight - 2 * kControl - 110 - 8;

// A square button with a picture or a sign on it.
Button& SignButton(World& w, const std::string& op, ObjectId parent, const char* sign, Name picture,
                   const SettingsScreen& screen) {
  Button& b = ui::MakeButton(w, op, parent, sign, &screen, op, ui::palette::kAccent);
  if (!picture.empty()) Place(ui::Panel(w, "Picture", b.object().id(), ui::palette::kNight, picture), 0, 0, 52, 52);
  return b;
}

void BuildRow(World& w, SettingsScreen& screen, ObjectId page, size_t index, float y, SettingsScreen::RowWidgets& out) {
  const SettingRow& r = SettingRowAt(index);
  if (r.kind == SettingRow::Kind::Note) {
    // Under the setting it speaks of, on the page's own background.
    Text& note = ui::Styled(w, std::string("Row") + r.id, page, r.label, ui::style::kCaption);
    note.alignment.h = HAlign::Left;
    Place(note.object(), 0, y, kWidth - 2 * kLabelLeft, kNoteHeight, anchor::kTop);
    return;
  }
  auto& row = ui::Panel(w, std::string("Row") + r.id, page, ui::palette::kPanel, "card");
  Place(row, 0, y, kWidth, kRowHeight, anchor::kTop);
  Text& label = ui::Styled(w, "Label", row.id(), r.label, ui::style::kBody);
  label.alignment.h = HAlign::Left;
  const bool withBar = r.kind == SettingRow::Kind::Level;
  // A level's bar sits under its name.
  Place(label.object(), kLabelLeft + kLabelWidth / 2, withBar ? 16 : 0, kLabelWidth, withBar ? 52 : kRowHeight - 8,
        {0, 0.5f});

  const float right = -kAreaRight;  // x of the controls' right edge, from the row's right
  switch (r.kind) {
    case SettingRow::Kind::Toggle:
    case SettingRow::Kind::Action: {
      // One button: a toggle's shows On or Off in its colour, an action's its text.
      const bool toggle = r.kind == SettingRow::Kind::Toggle;
      const Name op(r.id);
      Button& b = ui::MakeButton(w, r.id, row.id(), toggle ? "Off" : r.choiceCount > 0 ? r.choices[0] : "Open", &screen,
                                 op, toggle ? ui::palette::kMuted : ui::palette::kAccent);
      Place(b.object(), right - 100, 0, 200, kControl, {1, 0.5f});
      if (toggle) out.button = b.object().Get<Image>();
      if (toggle || r.text) out.value = b.object().FindChild("Label")->Get<Text>();
      break;
    }
    case SettingRow::Kind::Level:
    case SettingRow::Kind::Choice: {
      const bool level = r.kind == SettingRow::Kind::Level;
      Place(SignButton(w, r.MoreOp(), row.id(), level ? "+" : "", level ? Name() : Name("arrow_right"), screen).object(),
            right - kControl / 2, 0, kControl, kControl, {1, 0.5f});
      const float valueWidth = level ? 110 : 150;
      Text& value = ui::Styled(w, "Value", row.id(), "", ui::style::kButton);
      Place(value.object(), right - kControl - valueWidth / 2, 0, valueWidth, kRowHeight - 8, {1, 0.5f});
      out.value = &value;
      Place(SignButton(w, r.LessOp(), row.id(), level ? "-" : "", level ? Name() : Name("arrow_left"), screen).object(),
            right - kControl - valueWidth - kControl / 2, 0, kControl, kControl, {1, 0.5f});
      if (level) {
        auto& back = ui::Panel(w, "Bar", row.id(), ui::palette::kShade, "bar");
        Place(back, kLabelLeft + 110, -24, 220, 14, {0, 0.5f});
        auto& fill = ui::Panel(w, "Fill", back.id(), ui::palette::kAccent, "bar");
        Slider& bar = back.Add<Slider>();
        bar.SetFillImage(fill.Get<Image>());
        out.bar = &bar;
        // A knob where the fill ends says the bar can be taken and moved.
        auto& knob = ui::Panel(w, "Knob", back.id(), ui::palette::kText, "bar");
        Place(knob, 0, 0, kKnob, kKnob);
        out.knob = knob;
        // The finger takes the bar anywhere over the row's name and bar: a thumb's size, not the
        // thin bar's.
        auto& touch = ui::Panel(w, "BarTouch", row.id(), Color{0, 0, 0, 0});
        Place(touch, kLevelTouchRight / 2, 0, kLevelTouchRight, kRowHeight, {0, 0.5f});
        DragBar& drag = touch.Add<DragBar>();
        drag.screen = &screen;
        drag.bar = back;
        drag.row = index;
      }
      break;
    }
    case SettingRow::Kind::Note:
      break;  // built above
  }
}

}  // namespace

ObjectId BuildSettingsScreen(World& w) {
  auto& root = ui::Node(w, ScreenStateName(ScreenState::Settings), {});
  auto& screen = root.Add<SettingsScreen>();
  screen.state = ScreenState::Settings;
  screen.isPopup = true;  // the main menu stays alive below
  ui::Panel(w, "Background", root.id(), ui::palette::kNight);

  constexpr int kMaxPages = 3;
  int pageCount = 1;
  float perPage[kMaxPages] = {};  // reference px of each page's rows
  for (size_t i = 0; i < SettingRowCount(); ++i) {
    const SettingRow& r = SettingRowAt(i);
    const int p = std::clamp(r.page, 0, kMaxPages - 1);
    pageCount = std::max(pageCount, p + 1);
    perPage[p] += r.kind == SettingRow::Kind::Note ? kNoteStep : kRowStep;
  }
  const float most = *std::max_element(perPage, perPage + kMaxPages);
  const float tabs = pageCount > 1 ? kTabs : 0;
  const float height = kHeader + tabs + most;

  auto& content = ui::PageWithBack(w, root.id(), kWidth, height, kHeader, screen, SettingsScreen::kBackOp, "Settings");

  if (pageCount > 1) {
    const float tabWidth = kWidth / static_cast<float>(pageCount);
    for (int p = 0; p < pageCount; ++p) {
      const std::string op = SettingsScreen::kPageOp + std::to_string(p);
      Button& tab = ui::MakeButton(w, op, content.id(), SettingPageName(p), &screen, op, ui::palette::kPanel);
      Place(tab.object(), (p + 0.5f) * tabWidth, -kHeader - kTabs / 2, tabWidth - 12, kControl, anchor::kTopLeft);
      screen.tabs.emplace_back(tab.object().Get<Image>());
    }
  }

  screen.rows.resize(SettingRowCount());
  for (int p = 0; p < pageCount; ++p) {
    auto& page = ui::Node(w, "Page" + std::to_string(p) + "Rows", content.id());
    screen.pages.emplace_back(page);
    float top = -kHeader - tabs;  // the next row's top edge
    for (size_t i = 0; i < SettingRowCount(); ++i) {
      const SettingRow& r = SettingRowAt(i);
      if (std::clamp(r.page, 0, kMaxPages - 1) != p) continue;
      const bool note = r.kind == SettingRow::Kind::Note;
      BuildRow(w, screen, page.id(), i, top - (note ? kNoteHeight : kRowHeight) / 2, screen.rows[i]);
      top -= note ? kNoteStep : kRowStep;
    }
  }
  return root.id();
}

/*
 * Builds the missions popup: a shaded root holding the MissionsPanel, a card, and as many page
 * nodes as the missions need. BuildMissionsScreen numbers the missions page by page and has Row
 * build each from the game settings, filling the panel's lists in that order. Buttons are tied to
 * a component and an operation name: a claim to its own row's Mission, the page turns and Back to
 * the panel.
 */
#include "game/scenes/MissionsLayout.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Tween.h"
#include "game/menus/MenuOps.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionsPanel.h"
#include "game/scenes/UiKit.h"
#include "game/settings/GameSettings.h"

using namespace eng;
using ui::Place;

namespace {

// ---- reference px; five rows a page, so every text keeps its readable size on the smallest phone
// with the menu's banners above and below
constexpr float kCardWidth = 630, kCardHeight = 1030;
// Rows are placed by their centres: slot 0 at 320, slot 4 at 320 - 4 * 160 = -320. That row ends
// at -395, just 12 above the bottom buttons, whose top is -455 + 48 = -407, so a larger pitch
// would run into them.
constexpr float kRowWidth = 600, kRowHeight = 150, kRowPitch = 160, kFirstRowY = 320;
constexpr float kBarY = -455, kControl = 96;

// An index outside the list gives the fallback, so a mission without a settings entry gets an
// empty description or a reward of 0 instead of a read past the end.
template <class T>
T At(const std::vector<T>& list, int i, T fallback) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : fallback;
}

// n counts missions across the pages and picks the texts, id and names, while slot only sets the
// height: with five rows a page, n = 7 lands in slot 2 of page 1.
Mission& Row(World& w, ObjectId page, int n, int slot) {
  const std::string description = At(Settings().missionDescriptions, n, std::string());
  const int reward = At(Settings().missionRewards, n, 0);

  auto& row = Place(ui::Panel(w, "Mission" + std::to_string(n), page, ui::palette::kNight, "card"), 0,
                    kFirstRowY - kRowPitch * static_cast<float>(slot), kRowWidth, kRowHeight);
  auto& mission = row.Add<Mission>();
  mission.id = n;
  mission.coinsOnCompletion = reward;

  ui::TextStyle body = ui::style::kBody;
  body.bold = true;
  auto& text = ui::Styled(w, "Description", row.id(), description, body);
  text.alignment.h = HAlign::Left;
  Place(text.object(), -90, 28, 380, 84);

  Place(ui::Panel(w, "CoinIcon", row.id(), ui::palette::kText, "coin"), -258, -44, 44, 44).Get<Image>()->preserveAspect =
      true;
  ui::TextStyle amountLook = ui::style::kBody;
  amountLook.bold = true;
  amountLook.color = ui::palette::kAccent;
  auto& amount = ui::Styled(w, "Reward", row.id(), std::to_string(reward), amountLook);
  amount.alignment.h = HAlign::Left;
  Place(amount.object(), -180, -44, 90, 44);
  auto& state = ui::Styled(w, "stateText", row.id(), "", ui::style::kCaption);
  state.alignment.h = HAlign::Left;
  Place(state.object(), 2, -44, 264, 44);  // room for "29,999 / 30,000"
  mission.stateText = &state;

  // The control is named after the operation it runs, so scripts press it by either.
  const std::string op = "MissionClick" + std::to_string(n);
  auto& claim = ui::MakeButton(w, op, row.id(), "Claim", &mission, Name(op), ui::palette::kGo);
  Place(claim.object(), 210, 0, 150, kControl);
  claim.interactable = false;
  mission.coinsBtn = claim.object();
  // Has the same centre as the claim button, so it starts inactive to leave the button visible.
  auto& tick = Place(ui::Panel(w, "tick", row.id(), ui::palette::kGo, "tick"), 210, 0, 84, 84);
  tick.Get<Image>()->preserveAspect = true;
  // A claim pops the tick in: the menu's done effect is behind this popup.
  auto& pop = tick.Add<Tween>().Scale(Vec3{0.2f, 0.2f, 1}, Vec3::One());
  pop.duration = 0.35;
  pop.ease = Ease::OutBack;
  tick.SetActive(false);
  mission.tick = tick;
  return mission;
}

// A page turn: an arrow on a button.
void PageButton(World& w, std::string_view op, ObjectId parent, Name arrow, float x, const MissionsPanel& panel) {
  auto& b = ui::MakeButton(w, op, parent, "", &panel, Name(op), ui::palette::kAccent);
  Place(b.object(), x, kBarY, kControl + 24, kControl);
  auto& pic = Place(ui::Panel(w, "Arrow", b.object().id(), ui::palette::kText, arrow), 0, 0, 64, 64);
  pic.Get<Image>()->preserveAspect = true;
}

}  // namespace

ObjectId BuildMissionsScreen(World& w) {
  auto& root = ui::Node(w, "MissionPannel", {});
  auto& panel = root.Add<MissionsPanel>();
  panel.state = ScreenState::Missions;
  panel.isPopup = true;
  ui::Panel(w, "Shade", root.id(), ui::palette::kShade);
  // The menu under this popup keeps its small banners at the top and the bottom.
  auto& area = ui::SafeArea(w, "SafeArea", root.id(), ui::kSmallBannerDp, ui::kSmallBannerDp, kCardHeight);
  auto& card = Place(ui::Panel(w, "Card", area.id(), ui::palette::kPanel, "card"), 0, 0, kCardWidth, kCardHeight);
  Place(ui::Styled(w, "Title", card.id(), "Missions", ui::style::kHeading).object(), 0, 455, 400, 80);
  auto& pageText = ui::Styled(w, "pageText", card.id(), "", ui::style::kCaption);
  pageText.alignment.h = HAlign::Right;
  Place(pageText.object(), 210, 455, 150, 60);
  panel.pageText = &pageText;

  // Rounds the page count up: 12 missions at five a page start pages at 0, 5 and 10, and the check
  // on n leaves the third page's last three slots empty.
  for (int p = 0; p * MissionsPanel::kRowsPerPage < MissionsPanel::totalMission; ++p) {
    auto& page = ui::Node(w, "Page" + std::to_string(p), card.id());
    panel.pages.emplace_back(page);
    for (int slot = 0; slot < MissionsPanel::kRowsPerPage; ++slot) {
      const int n = p * MissionsPanel::kRowsPerPage + slot;
      if (n < MissionsPanel::totalMission) panel.mission.emplace_back(&Row(w, page.id(), n, slot));
    }
  }
  PageButton(w, MissionsPanel::kPreviousPage, card.id(), "arrow_left", -235, panel);
  PageButton(w, MissionsPanel::kNextPage, card.id(), "arrow_right", 235, panel);
  // PageButton names each object after its operation, which is what this lookup relies on. Both
  // buttons must be on the card by now, as the result is dereferenced at once.
  panel.previousBtn = *w.Get(card.id())->FindChild(MissionsPanel::kPreviousPage);
  panel.nextBtn = *w.Get(card.id())->FindChild(MissionsPanel::kNextPage);
  Place(ui::MakeButton(w, menu_ops::kHomeBtnCallBack, card.id(), "Back", &panel, menu_ops::kHomeBtnCallBack).object(), 0, kBarY, 300,
        kControl);
  return root.id();
}

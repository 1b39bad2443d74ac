#include "game/scenes/MissionsLayout.h"

#include <string>

#include "engine/Engine.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionsPanel.h"
#include "game/scenes/UiKit.h"
#include "game/settings/GameSettings.h"

using namespace eng;

namespace {

// ---- reference px
constexpr float kCardWidth = 640, kCardHeight = 1250;
constexpr float kRowWidth = 610, kRowHeight = 92, kRowPitch = 98;
constexpr float kFirstRowY = 440;

SceneObject& Place(SceneObject& o, float x, float y, float w, float h) {
  o.Get<RectTransform>()->SetRect(x, y, w, h);
  return o;
}

template <class T>
T At(const std::vector<T>& list, int i, T fallback) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : fallback;
}

Mission& Row(World& w, ObjectId list, int n) {
  const std::string description = At(Settings().missionDescriptions, n, std::string());
  const int reward = At(Settings().missionRewards, n, 0);

  auto& row = Place(ui::Panel(w, "Mission" + std::to_string(n), list, ui::palette::kNight, "card"), 0,
                    kFirstRowY - kRowPitch * static_cast<float>(n), kRowWidth, kRowHeight);
  auto& mission = row.Add<Mission>();
  mission.id = n;
  mission.coinsOnCompletion = reward;

  auto& text = ui::Label(w, "Description", row.id(), description, 27, ui::palette::kText, true);
  text.alignment.h = HAlign::Left;
  Place(text.object(), -95, 16, 380, 40);
  auto& state = ui::Label(w, "stateText", row.id(), "", 22, ui::palette::kSoftText);
  state.alignment.h = HAlign::Left;
  Place(state.object(), -95, -20, 380, 32);
  mission.stateText = &state;

  Place(ui::Panel(w, "CoinIcon", row.id(), ui::palette::kText, "coin"), 112, 0, 34, 34).Get<Image>()->preserveAspect =
      true;
  auto& amount = ui::Label(w, "Reward", row.id(), std::to_string(reward), 26, ui::palette::kAccent, true);
  amount.alignment.h = HAlign::Left;
  Place(amount.object(), 170, 0, 80, 40);

  // The control is named after the operation it runs, so scripts press it by either.
  const std::string op = "MissionClick" + std::to_string(n);
  auto& claim = ui::MakeButton(w, op, row.id(), "Claim", &mission, Name(op), ui::palette::kGo);
  Place(claim.object(), 240, 0, 110, 76);
  claim.interactable = false;
  mission.coinsBtn = claim.object();
  auto& tick = Place(ui::Panel(w, "tick", row.id(), ui::palette::kGo, "tick"), 240, 0, 64, 64);
  tick.Get<Image>()->preserveAspect = true;
  tick.SetActive(false);
  mission.tick = tick;
  return mission;
}

}  // namespace

ObjectId BuildMissionsScreen(World& w) {
  auto& root = ui::Node(w, "MissionPannel", {});
  auto& panel = root.Add<MissionsPanel>();
  panel.state = ScreenState::MissionPannel;
  panel.isPopup = true;
  ui::Panel(w, "Shade", root.id(), ui::palette::kShade);
  auto& card = Place(ui::Panel(w, "Card", root.id(), ui::palette::kPanel, "card"), 0, 0, kCardWidth, kCardHeight);
  Place(ui::Label(w, "Title", card.id(), "Missions", 56, ui::palette::kText, true).object(), 0, 555, 600, 80);
  for (int n = 0; n < MissionsPanel::totalMission; ++n) panel.mission.emplace_back(&Row(w, card.id(), n));
  Place(ui::MakeButton(w, "HomeBtnCallBack", card.id(), "Back", &panel, "HomeBtnCallBack").object(), 0, -545, 360,
        100);
  return root.id();
}

/*
 * Builds two small widgets for screens that spend coins, a balance pill and a hidden notice,
 * leaving the caller to store what they return.
 */
#include "game/scenes/StoreWidgets.h"

#include "game/scenes/UiKit.h"
#include "game/store/CoinNotice.h"

using namespace eng;

namespace store_ui {

Text& Pill(World& w, SceneObject& pill, Name picture, Color numberColor) {
  auto& pic = ui::Panel(w, "Picture", pill.id(), ui::palette::kText, picture);
  // The picture spans 12 to 68 from the pill's left edge, so the number's inset of 80 leaves a gap
  // of 12.
  ui::Place(pic, 40, 0, 56, 56, {0, 0.5f}).Get<Image>()->preserveAspect = true;
  // Outlined: the pill's shade lets the world show through.
  ui::TextStyle look = ui::style::kOverWorld;
  // Changes a local copy, so other users of the style keep their colour.
  look.color = numberColor;
  Text& number = ui::Styled(w, "Number", pill.id(), "0", look);
  number.alignment.h = HAlign::Left;
  number.object().Get<RectTransform>()->Stretch(80, 0, 12, 0);
  return number;
}

SceneObject& CoinNoticeBox(World& w, ObjectId parent, float x, float y, float width, float height) {
  auto& notice = ui::Panel(w, "notEnoughCoin", parent, kAlert, "card");
  ui::Place(notice, x, y, width, height);
  auto& text = ui::Label(w, "Label", notice.id(), "Not enough coins", 32, ui::palette::kText, true);
  notice.Add<CoinNotice>().message = &text;
  notice.SetActive(false);
  return notice;
}

}  // namespace store_ui

#include "game/scenes/LoadingOverlay.h"

#include "game/scenes/UiKit.h"

using namespace eng;

using ui::Place;

LoadingOverlay BuildLoadingOverlay(World& w, ObjectId parent, const Component& target, Name yesOp, Name noOp,
                                   std::string_view question) {
  auto& loading = ui::Panel(w, "Loading", parent, ui::palette::kNight);
  // The big banner at the top and a small one at the bottom come with it: the offer keeps clear.
  auto& area = ui::SafeArea(w, "SafeArea", loading.id(), ui::kBigBannerDp, ui::kSmallBannerDp, 800);
  // Just under the offer: the no-video notice lower down must not cover it.
  Place(ui::Styled(w, "Label", area.id(), "Loading...", ui::style::kHeading).object(), 0, -228, 600, 80);

  auto& offer = ui::Panel(w, "popup2xLoading", area.id(), ui::palette::kPanel, "card");
  Place(offer, 0, 110, 620, 560);
  Place(ui::Panel(w, "Picture", offer.id(), ui::palette::kText, "2x"), 0, 150, 160, 160).Get<Image>()->preserveAspect =
      true;
  Place(ui::Styled(w, "Title", offer.id(), question, ui::style::kBody).object(), 0, 30, 580, 60);
  Place(ui::Styled(w, "Hint", offer.id(), "Watch a short video", ui::style::kCaption).object(), 0, -30, 580, 50);
  Place(ui::MakeButton(w, "YesButton", offer.id(), "Watch", &target, yesOp, ui::palette::kGo).object(), -140, -170, 250,
        100);
  Place(ui::MakeButton(w, "NoButton", offer.id(), "No thanks", &target, noOp, ui::palette::kMuted).object(), 140, -170,
        250, 100);
  loading.SetActive(false);
  return {loading, offer};
}

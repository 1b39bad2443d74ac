/*
 * Converts the banners' screen px into the parent's units, insets the rect by them and then scales
 * the children to the height left.
 */
#include "game/menus/BannerSafeArea.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsHandler.h"

void BannerSafeArea::Fit() {
  auto* rt = GetComponent<eng::RectTransform>();
  const eng::SceneObject* parent = object().parentObject();
  if (!rt || !parent) return;
  // With a parent scale of 0.5, 100 px become 200 units; the floor prevents division by zero.
  const float perRef = std::max(0.01f, eng::RectTransform::Place(*parent).scale.y);
  const bool topKept = !bigBannerTop || AdsHandler::BigBannerFits(world().input().screenHeight());
  const float top = topKept ? topDp / perRef : 0, bottom = bottomDp / perRef;
  rt->Stretch(0, bottom, 0, top);
  if (contentHeight <= 0) return;
  const float room = rt->Size().y;
  // A room of 600 for content of 800 gives 0.75. Spare room never enlarges the children, and the
  // lower limit keeps the scale positive.
  const float k = std::clamp(room / contentHeight, 0.1f, 1.0f);
  for (eng::ObjectId id : object().children())
    if (eng::SceneObject* c = world().Get(id)) c->SetLocalScale({k, k, 1});
}

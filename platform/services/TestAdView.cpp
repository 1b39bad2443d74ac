/*
 * Shows the test ad network's state on screen and drives its clock. Each frame Tick first lets the
 * network advance, then brings the banner boxes and the full-screen overlay into line with what it
 * now reports, so a change made by that advance is drawn in the same frame. The view holds ad
 * handles between frames, not pointers to ads, and looks each one up again before using it.
 * Control flows back through the close button, whose "CloseAd" op reaches the network's
 * CloseOverlay.
 */
#include "platform/services/TestAdView.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "game/scenes/UiKit.h"

namespace platform {

namespace {

// The result serves as both anchor and pivot, with y running from 0 at the bottom to 1 at the top.
// TopRight gives {1, 1}, which puts the box's own top right corner on the screen's.
eng::Vec2 AnchorOf(eng::AdPosition p) {
  switch (p) {
    case eng::AdPosition::Top: return {0.5f, 1};
    case eng::AdPosition::Bottom: return {0.5f, 0};
    case eng::AdPosition::TopLeft: return {0, 1};
    case eng::AdPosition::TopRight: return {1, 1};
    case eng::AdPosition::BottomLeft: return {0, 0};
    case eng::AdPosition::BottomRight: return {1, 0};
    case eng::AdPosition::Center: return {0.5f, 0.5f};
  }
  return {0.5f, 0.5f};
}

}  // namespace

TestAdView::TestAdView() {
  boxes_.reserve(8);
  // BuildOverlay gives its close button this same op name, so the two strings must stay equal.
  RegisterOp("CloseAd", [this] { Close(); });
}

// Banners and full-screen ads each have a layer of their own, made together, banners first, so
// a full-screen ad is drawn above every banner whatever order they were asked for in.
eng::ObjectId TestAdView::Layer(eng::ObjRef& layer, const char*) {
  // `layer` refers to one of these two members, so it is read only once both have been made.
  if (!banners_) banners_ = ui::Node(world(), "Banners", objectId());
  if (!overlays_) overlays_ = ui::Node(world(), "Overlays", objectId());
  return layer.id();
}

void TestAdView::Tick() {
  if (!network) return;
  network->Advance(world().time().unscaledDelta);
  SyncBanners();
  SyncOverlay();
}

void TestAdView::SyncBanners() {
  // Banner sizes are device-independent pixels: one screen pixel each, whatever the UI's scale.
  const eng::Canvas* canvas = GetComponent<eng::Canvas>();
  // Dividing by this turns screen pixels into canvas units: at a scale of 2, a banner 320 pixels
  // wide is 160 units.
  const float perRef = canvas ? canvas->ScaleFactor() : 1;
  // Drop boxes of banners that are gone, hidden or not loaded.
  for (size_t i = 0; i < boxes_.size();) {
    const TestAdNetwork::Ad* ad = network->Find(boxes_[i].ad);
    if (!ad || !ad->visible || ad->state != TestAdNetwork::State::Loaded) {
      if (eng::SceneObject* o = boxes_[i].object.get()) world().Destroy(o->id());
      // Erasing moves the next box into slot i, so i advances only in the other branch.
      boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      // Sized again each frame, so a banner keeps its pixel size when the canvas scale changes.
      if (eng::RectTransform* rt = boxes_[i].object.get() ? boxes_[i].object.get()->Get<eng::RectTransform>() : nullptr)
        rt->SetSize({static_cast<float>(ad->size.width) / perRef, static_cast<float>(ad->size.height) / perRef});
      ++i;
    }
  }
  for (const TestAdNetwork::Ad& ad : network->ads()) {
    if (ad.kind != TestAdNetwork::Kind::Banner || !ad.visible || ad.state != TestAdNetwork::State::Loaded) continue;
    bool have = false;
    for (const Box& b : boxes_) have = have || b.ad == ad.handle;
    if (have) continue;
    auto& box = ui::Panel(world(), "AdBanner " + ad.unit, Layer(banners_, "Banners"), eng::Color::Rgb(0xE8E8E8));
    eng::Vec2 anchor = AnchorOf(ad.position);
    box.Get<eng::RectTransform>()->SetAnchor(anchor).SetPivot(anchor).SetAnchoredPosition({0, 0}).SetSize(
        {static_cast<float>(ad.size.width) / perRef, static_cast<float>(ad.size.height) / perRef});
    // The text takes 45% of the banner's height, up to 34 units. At scale 1 a height of 50 gives
    // 22.5, and a height of 100 would give 45 and is held to 34.
    ui::Label(world(), "Label", box.id(), std::string("Test ad, ") + (ad.personalised ? "personalised" : "not personalised"),
              std::min(34.0f, static_cast<float>(ad.size.height) * 0.45f / perRef), eng::Color::Rgb(0x333333));
    boxes_.push_back({ad.handle, box});
  }
}

void TestAdView::SyncOverlay() {
  eng::AdHandle shown = network->overlay();
  // The overlay is rebuilt only when the handle changes, which covers opening, closing (handle 0)
  // and one ad following another.
  if (shown != overlayAd_) {
    if (eng::SceneObject* o = overlay_.get()) world().Destroy(o->id());
    overlay_.Reset();
    countdown_.Reset();
    closeButton_.Reset();
    overlayAd_ = shown;
    shownSeconds_ = -1;
    if (const TestAdNetwork::Ad* ad = network->Find(shown)) BuildOverlay(*ad);
  }
  const TestAdNetwork::Ad* ad = network->Find(overlayAd_);
  if (!ad || ad->kind != TestAdNetwork::Kind::RewardedVideo) return;
  // Rounded up, so 4.2 seconds left reads as 5 and 0 appears only once the countdown has run out.
  int seconds = static_cast<int>(std::ceil(ad->rewardLeft));
  if (seconds != shownSeconds_) {
    shownSeconds_ = seconds;
    if (eng::Text* t = countdown_.get()) t->SetText(ad->rewarded ? "Reward earned!" : "Reward in " + std::to_string(seconds) + " s");
  }
  // Interstitials have already returned above, so their close button stays as BuildOverlay left
  // it.
  closeButton_.SetActive(ad->rewarded);
}

void TestAdView::BuildOverlay(const TestAdNetwork::Ad& ad) {
  bool video = ad.kind == TestAdNetwork::Kind::RewardedVideo;
  // Opaque, as a full-screen ad is: the screen behind it showed through its texts.
  auto& root = ui::Panel(world(), video ? "AdRewardedVideo" : "AdInterstitial", Layer(overlays_, "Overlays"),
                         eng::Color::Rgb(0x101010));
  overlay_ = root;
  auto& title = ui::Label(world(), "Title", root.id(), video ? "Test rewarded video" : "Test interstitial", 54,
                          ui::palette::kText, true);
  title.object().Get<eng::RectTransform>()->SetRect(0, 220, 640, 100);
  auto& unit = ui::Label(world(), "Unit", root.id(), ad.unit + ", " + TestAdNetwork::ServedName(ad), 30,
                         ui::palette::kSoftText);
  unit.object().Get<eng::RectTransform>()->SetRect(0, 140, 640, 60);
  if (video) {
    auto& count = ui::Label(world(), "AdCountdown", root.id(), "", 44, ui::palette::kAccent, true);
    count.object().Get<eng::RectTransform>()->SetRect(0, 0, 640, 80);
    // The label starts empty; SyncOverlay, which called this, fills it in straight away because
    // shownSeconds_ was just set to -1.
    countdown_ = &count;
  }
  auto& close = ui::MakeButton(world(), eng::kAdCloseButtonName, root.id(), "Close", this, "CloseAd", ui::palette::kMuted);
  close.object().Get<eng::RectTransform>()->SetRect(-110, -70, 180, 100, {1, 1});
  closeButton_ = close.object();
  if (video) close.object().SetActive(false);
}

void TestAdView::Close() {
  if (network) network->CloseOverlay();
  SyncOverlay();
}

}  // namespace platform

/*
 * Walks the UI in drawing order, records texts, plates, controls and banners, then turns the
 * record into a list of broken rules. Drawing order carries the whole reading: a plate is behind
 * the texts that come after it and over those that came before. Each full-screen plate of at least
 * half opacity starts a new layer, and only the last layer is judged in full. AuditUi gathers the
 * measurements, and Problems applies the limits its caller passes in.
 */
#ifdef VD_HAVE_RENDER
#include "support/UiAudit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/render/UiBatch.h"

namespace testsupport {
namespace {

// Undoes the sRGB curve, since luminance is a weighted sum of linear light.
float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float Lum(eng::Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }
// Blends by the top colour's alpha; the result is opaque, so calls can be chained from the back
// plate to the front.
eng::Color Over(eng::Color base, eng::Color top) {
  const float a = std::clamp(top.a, 0.0f, 1.0f);
  return {base.r + (top.r - base.r) * a, base.g + (top.g - base.g) * a, base.b + (top.b - base.b) * a, 1};
}
// The inner rectangle may stick out by up to `slack` pixels on each side.
bool Covers(const eng::ScreenRect& outer, const eng::ScreenRect& inner, float slack = 2) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.w <= outer.x + outer.w + slack &&
         inner.y + inner.h <= outer.y + outer.h + slack;
}
// True only when the two share more than `slack` pixels on both axes, so touching edges do not
// count.
bool Overlap(const eng::ScreenRect& a, const eng::ScreenRect& b, float slack = 1) {
  return a.x + slack < b.x + b.w && b.x + slack < a.x + a.w && a.y + slack < b.y + b.h && b.y + slack < a.y + a.h;
}
std::string Path(const eng::SceneObject& o) {
  std::string p = o.name();
  for (const eng::SceneObject* s = o.parentObject(); s; s = s->parentObject()) p = s->name() + "/" + p;
  return p;
}
bool UnderAdCanvas(const eng::SceneObject& o) {
  static const eng::Name kAdCanvas("AdCanvas");
  for (const eng::SceneObject* s = &o; s; s = s->parentObject())
    if (s->tag() == kAdCanvas) return true;
  return false;
}
std::string Rect(const eng::ScreenRect& r) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "[%.0f,%.0f %.0fx%.0f]", r.x, r.y, r.w, r.h);
  return buf;
}

}  // namespace

// The lighter colour goes on top, so the order of arguments does not matter. Black on white gives
// 1.05 / 0.05 = 21.
float ContrastRatio(eng::Color a, eng::Color b) {
  float la = Lum(a), lb = Lum(b);
  if (la < lb) std::swap(la, lb);
  return (la + 0.05f) / (lb + 0.05f);
}

AuditReport AuditUi(eng::World& world, const platform::render::UiAtlas& atlas, int width, int height) {
  AuditReport report;
  report.width = width, report.height = height;
  // The size stays set on the world after the audit.
  world.input().SetScreenSize(width, height);
  platform::render::UiBatch batch(atlas);
  struct Plate {
    eng::ScreenRect rect;
    eng::Color color;
    size_t order;  // texts found before it
    std::string path;
    int layer;
    bool card;  // an opaque panel of the game's own, smaller than the screen
  };
  std::vector<Plate> plates;
  std::vector<std::pair<eng::ObjectId, int>> controlLayers;
  int layer = 0;
  const float screenArea = static_cast<float>(width) * static_cast<float>(height);
  world.ui().ForEachDrawn([&](eng::SceneObject& o, const eng::UiPlacement& p) {
    const eng::ScreenRect rect = p.Rect();
    const bool ad = UnderAdCanvas(o);
    if (ad && o.name().rfind("AdBanner", 0) == 0) report.banners.push_back(rect);
    const eng::Image* image = o.Get<eng::Image>();
    if (image && image->IsActiveAndEnabled() && image->color.a > 0) {
      const platform::render::AtlasPicture* pic = atlas.Picture(image->picture);
      // Only a plain fill or a sliced picture, fully filled, counts as a background; other
      // pictures are not weighed in the contrast.
      const bool plate = (image->picture.empty() || (pic && pic->slice > 0)) && image->fillAmount() >= 1;
      if (plate) {
        const eng::ScreenRect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
        const bool full = rect.w * rect.h >= 0.95f * screenArea && Covers(rect, screen);
        // Raised before the plate is stored, so a shade belongs to the layer it opens.
        if (image->color.a >= 0.5f && full) ++layer;
        plates.push_back({rect, image->color, report.texts.size(), Path(o), layer,
                          !ad && !full && image->color.a >= 0.95f && rect.w > 1 && rect.h > 1});
      }
    }
    if (o.Get<eng::Button>()) controlLayers.emplace_back(o.id(), layer);
    const eng::Text* text = o.Get<eng::Text>();
    if (!text || !text->IsActiveAndEnabled() || text->text().empty() || ad) return;
    // The sign is dropped, so flipped text is measured by its size.
    const float scale = std::fabs(p.scale.y);
    if (scale < 0.01f) return;  // shrunk away: not drawn
    AuditText t;
    t.path = Path(o);
    t.text = text->text();
    t.layer = layer;
    // The batch serves only to measure, so one text at a time is enough.
    batch.Clear();
    const float own = text->fontSize * scale;  // drawn larger by the player's text size, as the renderer does
    t.sizePx = batch.AddText(text->text(), rect, world.ui().GrownTextSize(text->fontSize) * scale, text->alignment,
                             text->color, text->bold, 0, {0, 0, 0, 0}, own);
    t.bounds = batch.lastTextBounds();
    // An outline of a pixel or more, nearly opaque, is what the letters are read against, whatever
    // lies behind.
    if (text->outlineWidth * scale >= 1 && text->outlineColor.a >= 0.9f) {
      t.contrast = ContrastRatio(text->color, text->outlineColor);
    } else {
      // What is behind: the plates drawn before it that cover it, over the world (light or dark).
      t.contrast = 1e9f;
      // Tried over white and over black, keeping the worse. White text on a black plate of alpha
      // 0.5 gets about 3.98 over white and 21 over black, so 3.98 is kept.
      for (eng::Color base : {eng::Color{1, 1, 1, 1}, eng::Color{0, 0, 0, 1}}) {
        for (const Plate& pl : plates)
          if (Covers(pl.rect, t.bounds)) base = Over(base, pl.color);
        t.contrast = std::min(t.contrast, ContrastRatio(Over(base, text->color), base));
      }
    }
    report.texts.push_back(std::move(t));
  });
  // Texts an opaque plate drawn later covers whole are out of sight; one it covers in part is cut.
  for (size_t i = 0; i < report.texts.size(); ++i)
    for (const Plate& pl : plates)
      if (pl.order > i && pl.color.a >= 0.95f) {
        // Layer -1 keeps a hidden text out of both lists below. `order` indexes the texts as
        // found, so this pass has to come before any are erased.
        if (Covers(pl.rect, report.texts[i].bounds, 0))
          report.texts[i].layer = -1;
        else if (pl.rect.w > 1 && pl.rect.h > 1 && Overlap(pl.rect, report.texts[i].bounds, 2) &&
                 report.texts[i].coveredBy.empty())
          report.texts[i].coveredBy = pl.path;
      }
  std::vector<eng::ButtonInfo> buttons;
  world.ui().CollectVisibleButtons(buttons);
  // A control must be visible and also have been drawn in the top layer; buttons under a shade are
  // left out.
  for (auto& b : buttons)
    for (auto& [id, l] : controlLayers)
      if (id == b.object && l == layer) report.controls.push_back(b);
  for (const Plate& pl : plates)
    if (pl.card && pl.layer == layer) report.cards.push_back({pl.path, pl.rect});
  // Only the top layer is what the player reads and touches now; what shows through its shade is
  // still seen, and kept for the banners' rule.
  for (const AuditText& t : report.texts)
    if (t.layer >= 0 && t.layer != layer) report.below.push_back(t);
  // Runs after the copy into `below`, which needs the texts removed here.
  report.texts.erase(std::remove_if(report.texts.begin(), report.texts.end(),
                                    [&](const AuditText& t) { return t.layer != layer; }),
                     report.texts.end());
  return report;
}

std::vector<std::string> AuditReport::Problems(float minTextPx, float minControlPx, float minContrast) const {
  std::vector<std::string> out;
  const std::string at = " at " + std::to_string(width) + "x" + std::to_string(height);
  const eng::ScreenRect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
  // Holds only short formatted numbers; paths and texts are joined as strings, so long ones are
  // not cut.
  char buf[256];
  for (size_t i = 0; i < texts.size(); ++i) {
    const AuditText& t = texts[i];
    if (t.contrast < minContrast) {
      std::snprintf(buf, sizeof buf, "contrast %.2f:1", t.contrast);
      out.push_back(t.path + " \"" + t.text + "\": " + buf + at);
    }
    // The 0.01 absorbs float rounding: 23.995 px passes a limit of 24.
    if (t.sizePx + 0.01f < minTextPx) {
      std::snprintf(buf, sizeof buf, "text %.1f px", t.sizePx);
      out.push_back(t.path + " \"" + t.text + "\": " + buf + at);
    }
    if (!t.coveredBy.empty()) out.push_back(t.path + " \"" + t.text + "\": partly under " + t.coveredBy + at);
    if (!Covers(screen, t.bounds)) out.push_back(t.path + " \"" + t.text + "\": off the screen " + Rect(t.bounds) + at);
    // Starting at i + 1 reports each pair once.
    for (size_t j = i + 1; j < texts.size(); ++j)
      if (Overlap(t.bounds, texts[j].bounds))
        out.push_back(t.path + " \"" + t.text + "\" overlaps " + texts[j].path + " \"" + texts[j].text + "\"" + at);
    for (const eng::ScreenRect& b : banners)
      if (Overlap(b, t.bounds)) out.push_back("a banner " + Rect(b) + " covers " + t.path + " \"" + t.text + "\"" + at);
  }
  for (const AuditText& t : below)
    for (const eng::ScreenRect& b : banners)
      if (Overlap(b, t.bounds))
        out.push_back("a banner " + Rect(b) + " covers " + t.path + " \"" + t.text + "\" (seen through a screen over it)" + at);
  for (const AuditCard& c : cards)
    for (const eng::ScreenRect& b : banners)
      if (Overlap(b, c.rect, 2)) out.push_back("a banner " + Rect(b) + " covers " + c.path + " " + Rect(c.rect) + at);
  for (const eng::ButtonInfo& c : controls) {
    // The shorter side decides: a 200 x 30 button fails a limit of 40.
    if (std::min(c.rect.w, c.rect.h) + 0.01f < minControlPx)
      out.push_back("control " + c.name + " " + Rect(c.rect) + " is under " + std::to_string(int(minControlPx)) + " px" + at);
    if (!Covers(screen, c.rect)) out.push_back("control " + c.name + " off the screen " + Rect(c.rect) + at);
    for (const eng::ScreenRect& b : banners)
      if (Overlap(b, c.rect)) out.push_back("a banner " + Rect(b) + " covers control " + c.name + at);
  }
  return out;
}

}  // namespace testsupport
#endif

/*
 * Builds the menus' common widgets and picks text colours that stay readable on them. Node is the
 * base of them all: it makes an object whose rectangle fills its parent, and Panel, Styled and
 * Label add an image or a text to it. Buttons, popups and pages are put together from those
 * pieces. A new widget therefore covers its parent until Place or a direct change to its rectangle
 * narrows it.
 */
#include "game/scenes/UiKit.h"

#include <cmath>

#include "game/menus/BannerSafeArea.h"

namespace ui {

namespace {
float Channel(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
// The weights add up to 1, so white gives 1 and black 0. Alpha plays no part.
float Luminance(eng::Color c) { return 0.2126f * Channel(c.r) + 0.7152f * Channel(c.g) + 0.0722f * Channel(c.b); }
}  // namespace

// Gives the WCAG contrast ratio, from 1 for equal colours to 1.05 / 0.05 = 21 for black on white.
// The swap makes the order of the arguments irrelevant.
float Contrast(eng::Color a, eng::Color b) {
  float la = Luminance(a), lb = Luminance(b);
  if (la < lb) std::swap(la, lb);
  return (la + 0.05f) / (lb + 0.05f);
}

// A tie goes to the light text. A translucent background is judged by its own colour, not by what
// shows through it.
eng::Color ReadableOn(eng::Color background) {
  return Contrast(palette::kText, background) >= Contrast(palette::kNight, background) ? palette::kText
                                                                                       : palette::kNight;
}

// Overwrites the outline too, so no setting of an earlier style is left behind.
void ApplyStyle(eng::Text& t, const TextStyle& style) {
  t.fontSize = style.size;
  t.color = style.color;
  t.bold = style.bold;
  t.outlineColor = style.outline;
  t.outlineWidth = style.outlineWidth;
}

eng::Text& Styled(eng::World& w, std::string_view name, eng::ObjectId parent, std::string_view text,
                  const TextStyle& style) {
  auto& o = Node(w, name, parent);
  auto& t = o.Add<eng::Text>();
  t.SetText(text);
  ApplyStyle(t, style);
  return t;
}

// Place and the other helpers use the RectTransform without a check, so an object they are given
// must have one, as those made here do.
eng::SceneObject& Node(eng::World& w, std::string_view name, eng::ObjectId parent) {
  auto& o = w.Create(std::string(name), parent);
  o.Add<eng::RectTransform>().Stretch();
  return o;
}

eng::SceneObject& SafeArea(eng::World& w, std::string_view name, eng::ObjectId parent, float topDp, float bottomDp,
                           float contentHeight) {
  auto& o = Node(w, name, parent);
  auto& area = o.Add<BannerSafeArea>();
  area.topDp = topDp;
  area.bottomDp = bottomDp;
  area.contentHeight = contentHeight;
  area.bigBannerTop = topDp >= kBigBannerDp;
  return o;
}

eng::SceneObject& Panel(eng::World& w, std::string_view name, eng::ObjectId parent, eng::Color color,
                        eng::Name picture) {
  auto& o = Node(w, name, parent);
  auto& img = o.Add<eng::Image>();
  img.color = color;
  img.picture = picture;
  return o;
}

// Unlike Styled, this leaves the outline at the Text component's defaults.
eng::Text& Label(eng::World& w, std::string_view name, eng::ObjectId parent, std::string_view text, float fontSize,
                 eng::Color color, bool bold) {
  auto& o = Node(w, name, parent);
  auto& t = o.Add<eng::Text>();
  t.SetText(text);
  t.fontSize = fontSize;
  t.color = color;
  t.bold = bold;
  return t;
}

eng::Button& MakeButton(eng::World& w, std::string_view name, eng::ObjectId parent, std::string_view label,
                        const eng::Component* target, eng::Name op, eng::Color color) {
  auto& o = Panel(w, name, parent, color, "button");
  auto& b = o.Add<eng::Button>();
  // Without a target the button is still made, but a click has nothing bound to it here.
  if (target) b.AddOnClick(*target, op);
  TextStyle look = style::kButton;
  look.color = ReadableOn(color);
  // The child's name "Label" is a contract: MarkTab and the screens look the caption up by it.
  Styled(w, "Label", o.id(), label, look);
  return b;
}

eng::SceneObject& Place(eng::SceneObject& o, float x, float y, float w, float h, eng::Vec2 at) {
  o.Get<eng::RectTransform>()->SetRect(x, y, w, h, at);
  return o;
}

eng::Button& IconButton(eng::World& w, std::string_view name, eng::ObjectId parent, eng::Name picture,
                        std::string_view caption, const eng::Component* target, eng::Name op, eng::Color color) {
  auto& o = Panel(w, name, parent, color, "button");
  auto& b = o.Add<eng::Button>();
  if (target) b.AddOnClick(*target, op);
  auto& pic = Panel(w, "Picture", o.id(), palette::kText, picture);
  // The bottom inset of 46 leaves room for the caption strip, which covers 8 to 44.
  pic.Get<eng::RectTransform>()->Stretch(14, 46, 14, 10);
  pic.Get<eng::Image>()->preserveAspect = true;
  // The caption: a strip along the bottom edge.
  TextStyle look = style::kButton;
  look.size = kMinTextSize;
  look.color = ReadableOn(color);
  auto& label = Styled(w, "Label", o.id(), caption, look);
  eng::RectTransform& rt = *label.object().Get<eng::RectTransform>();
  // Anchored to both bottom corners, the strip follows the button's width. The sizeDelta of -8
  // then makes it 8 narrower than the button, 4 on each side.
  rt.SetAnchors({0, 0}, {1, 0}).SetPivot({0.5f, 0});
  rt.anchoredPosition = {0, 8};
  rt.sizeDelta = {-8, 36};
  return b;
}

// Returns the inner card for content. To show or hide the popup, a caller needs the card's parent,
// the shade that carries `name`.
eng::SceneObject& PopupCard(eng::World& w, std::string_view name, eng::ObjectId parent, float width, float height) {
  auto& shade = Panel(w, name, parent, palette::kShade);
  auto& card = Panel(w, "Card", shade.id(), palette::kPanel, "card");
  Place(card, 0, 0, width, height);
  return card;
}

eng::SceneObject& PageWithBack(eng::World& w, eng::ObjectId root, float width, float height, float header,
                               const eng::Component& screen, const char* backOp, std::string_view title) {
  auto& area = SafeArea(w, "SafeArea", root, kSmallBannerDp, kSmallBannerDp, height);
  auto& content = Node(w, "Content", area.id());
  Place(content, 0, 0, width, height);
  auto& back = Panel(w, backOp, content.id(), palette::kPanel, "button");
  // Half the header's height puts the button in the middle of the header strip: a header of 120
  // gives a centre 60 below the top. The title uses the same y to stay level with it.
  Place(back, 50, -header / 2, 100, kMinControlSize, anchor::kTopLeft);
  back.Add<eng::Button>().AddOnClick(screen, backOp);
  Place(Panel(w, "Picture", back.id(), palette::kText, "arrow_left"), 0, 0, 56, 56);
  Place(Styled(w, "Title", content.id(), title, style::kHeading).object(), 30, -header / 2, 380, 80, anchor::kTop);
  return content;
}

void MarkTab(eng::Image& tab, bool shown) {
  tab.color = shown ? palette::kAccent : palette::kPanel;
  // The tab's new colour must be set before this, since the text colour is derived from it. A tab
  // without a caption only changes its own colour.
  if (eng::SceneObject* label = tab.object().FindChild("Label"))
    if (eng::Text* t = label->Get<eng::Text>()) t->color = ReadableOn(tab.color);
}

}  // namespace ui

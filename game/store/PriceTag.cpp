/*
 * Dims a button and recolours its labels when the balance falls short of the price, and restores
 * the built colours otherwise. Marking a price finds or adds the tag on the button around it. The
 * first marking stores the colours, and later ones always start from those, so repeated marks
 * never add up.
 */
#include "game/store/PriceTag.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scenes/UiKit.h"

namespace {

eng::Color Mix(eng::Color a, eng::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}

void CollectLabels(eng::World& w, const eng::SceneObject& o, std::vector<eng::Text*>& out) {
  if (eng::Text* t = o.Get<eng::Text>()) out.push_back(t);
  for (eng::ObjectId id : o.children())
    if (const eng::SceneObject* c = w.Get(id)) CollectLabels(w, *c, out);
}

}  // namespace

void PriceTag::Mark(const eng::Ref<eng::Text>& price, int64_t cost, int64_t balance) {
  if (eng::Text* t = price.get()) Mark(*t, cost, balance);
}

void PriceTag::Mark(eng::Text& price, int64_t cost, int64_t balance) {
  // The climb starts at the text's own object; with no button above it, nothing is marked.
  eng::SceneObject* control = &price.object();
  while (control && !control->Get<eng::Button>()) control = control->parentObject();
  if (!control) return;
  PriceTag* tag = control->Get<PriceTag>();
  if (!tag) tag = &control->Add<PriceTag>();
  tag->Set(price, balance >= cost);
}

void PriceTag::Remember() {
  // A second capture could take dimmed colours for the built ones.
  if (remembered_) return;
  remembered_ = true;
  if (const eng::Image* face = object().Get<eng::Image>()) face_ = face->color;
  std::vector<eng::Text*> texts;
  CollectLabels(world(), object(), texts);
  for (eng::Text* t : texts) labels_.push_back({t, t->color});
}

void PriceTag::Set(const eng::Text& price, bool affordable) {
  Remember();
  affordable_ = affordable;
  if (eng::Image* face = object().Get<eng::Image>()) face->color = affordable ? face_ : Mix(face_, ui::palette::kNight, kDim);
  for (const Label& l : labels_) {
    eng::Text* t = l.text.get();
    if (!t) continue;
    // Only the label passed as the price turns red.
    t->color = affordable ? l.color : (t == &price ? kShortPrice : kDimmedLabel);
  }
}

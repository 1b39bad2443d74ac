#include "game/scenes/UiKit.h"

namespace ui {

eng::SceneObject& Node(eng::World& w, std::string_view name, eng::ObjectId parent) {
  auto& o = w.Create(std::string(name), parent);
  o.Add<eng::RectTransform>().Stretch();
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
  if (target) b.AddOnClick(*target, op);
  Label(w, "Label", o.id(), label, 40, palette::kText, true);
  return b;
}

}  // namespace ui

#include "engine/ui/Button.h"

#include "engine/scene/World.h"
#include "engine/ui/Text.h"

namespace eng {

void Button::Click() {
  World& w = world();
  const ComponentId self = id();
  // Bindings may add bindings or free this button outright (an immediate scene load), so each
  // round looks the button up again and copies the binding before running it.
  for (size_t i = 0;; ++i) {
    auto* b = static_cast<Button*>(w.GetComponent(self));
    if (!b || i >= b->onClick.size()) return;
    const OpBinding binding = b->onClick[i];
    binding.Invoke(w, b->object().name());
  }
}

ButtonState Button::state() const {
  if (!interactable) return ButtonState::Disabled;
  return pressed_ ? ButtonState::Pressed : ButtonState::Normal;
}

std::string_view Button::label() const {
  const Text* t = object().GetInChildren<Text>();
  return t ? std::string_view(t->text()) : std::string_view();
}

}  // namespace eng

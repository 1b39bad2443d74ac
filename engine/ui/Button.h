#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Name.h"
#include "engine/scene/Component.h"
#include "engine/ui/OpBinding.h"

namespace eng {

// What a renderer shows: pressed buttons darkened, disabled ones greyed.
enum class ButtonState { Normal, Pressed, Disabled };

// A pressable rect (its object's rect). A press goes down on it and clicks when released over
// it; the UiSystem routes the pointer. Its label is the text of the first Text in its subtree.
class Button : public Component {
 public:
  bool interactable = true;        // takes presses, default true
  std::vector<OpBinding> onClick;  // run in order on each click, default none

  void AddOnClick(const Component& target, Name op) { onClick.emplace_back(target, op); }
  void AddOnClick(ComponentId target, Name op) { onClick.emplace_back(target, op); }

  // Runs the click bindings now, whatever its visibility (the UiSystem checks that). A binding
  // whose target is gone is skipped with a warning; one that frees this button stops the rest.
  void Click();

  bool pressed() const { return pressed_; }
  ButtonState state() const;
  // Text of the first Text below it (itself included, active objects only); empty without one.
  std::string_view label() const;

  // A hidden button is not held any more.
  void Disabled() override { pressed_ = false; }

 private:
  friend class UiSystem;
  bool pressed_ = false;  // the pointer went down on it and is still held
};

}  // namespace eng

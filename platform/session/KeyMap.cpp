/*
 * Finds a key's action by a linear search of one table, comparing names without regard to case, so
 * the browser's "a" and SDL's "A" share a row.
 */
#include "platform/session/KeyMap.h"

#include <array>
#include <cctype>

namespace platform {
namespace {

struct Binding {
  std::string_view name;  // compared without regard to case
  KeyAction action;
};

// The row count is part of the type, so adding a row without raising it does not compile.
constexpr std::array<Binding, 17> kBindings{{
    {"ArrowLeft", KeyAction::SwipeLeft},   {"Left", KeyAction::SwipeLeft},   {"a", KeyAction::SwipeLeft},
    {"ArrowRight", KeyAction::SwipeRight}, {"Right", KeyAction::SwipeRight}, {"d", KeyAction::SwipeRight},
    {"ArrowUp", KeyAction::SwipeUp},       {"Up", KeyAction::SwipeUp},       {"w", KeyAction::SwipeUp},
    {"ArrowDown", KeyAction::SwipeDown},   {"Down", KeyAction::SwipeDown},   {"s", KeyAction::SwipeDown},
    {" ", KeyAction::DoubleTap},           {"Space", KeyAction::DoubleTap},
    {"Escape", KeyAction::Back},           {"Backspace", KeyAction::Back},   {"AC Back", KeyAction::Back},
}};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // std::tolower is defined only for unsigned char values and EOF; without the casts, a byte above
  // 0x7f could arrive as a negative number.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace

KeyAction KeyActionFor(std::string_view keyName) {
  for (const Binding& b : kBindings)
    if (SameIgnoringCase(keyName, b.name)) return b.action;
  return KeyAction::None;
}

}  // namespace platform

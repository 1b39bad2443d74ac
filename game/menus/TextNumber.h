#pragma once
#include "engine/Engine.h"
#include "engine/ui/Text.h"

// Shows `value` in decimal on the text, when the text is still there.
inline void ShowNumber(const eng::Ref<eng::Text>& text, int value) {
  if (eng::Text* t = text.get()) t->SetNumber(value);
}

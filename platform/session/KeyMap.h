#pragma once
#include <string_view>

namespace platform {

// What a key does in the game: a gesture or the back key.
enum class KeyAction { None, SwipeLeft, SwipeRight, SwipeUp, SwipeDown, DoubleTap, Back };

// The one key map of the windowed shells: arrows or WASD swipe, space double-taps, Escape (or
// Backspace, or Android's back) is the back key. Takes the key's name as the browser gives it
// ("ArrowLeft", "a", " ", "Escape") or as SDL names it ("Left", "A", "Space", "AC Back").
KeyAction KeyActionFor(std::string_view keyName);

}  // namespace platform

#pragma once
#include <cstdint>

// The four strokes a player can make on the screen.
enum class SwipeDirection : int32_t { Up = 0, Left = 1, Right = 2, Down = 3 };

// "Up", "Left", "Right", "Down"; "None" outside the range.
const char* SwipeDirectionName(SwipeDirection d);

/*
 * Gives each swipe direction its log text, falling through to "None" for an unlisted value.
 */
#include "game/player/SwipeDirection.h"

const char* SwipeDirectionName(SwipeDirection d) {
  switch (d) {
    case SwipeDirection::Up: return "Up";
    case SwipeDirection::Left: return "Left";
    case SwipeDirection::Right: return "Right";
    case SwipeDirection::Down: return "Down";
  }
  return "None";
}

/*
 * Moves its object each tick and folds a loop's overshoot into the jump back.
 */
#include "game/track/SimpleTranslation.h"

void SimpleTranslation::Tick() {
  double step = static_cast<double>(speed) * world().time().delta;
  gone_ += step;
  if (loopLength > 0 && gone_ >= loopLength) {
    // With loopLength 100 and gone_ at 102 after a step of 3, the step becomes -97 and gone_ 2.
    step -= loopLength;
    gone_ -= loopLength;
  }
  object().Translate(direction * step);
}

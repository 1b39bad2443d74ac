/*
 * Moves the object by direction times speed times elapsed time; direction is not normalised, so
 * its length scales the pace.
 */
#include "game/track/SimpleTranslation.h"

void SimpleTranslation::Tick() {
  object().Translate(direction * (static_cast<double>(speed) * world().time().delta));
}

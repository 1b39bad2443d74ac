/*
 * Shows the label at Begin only if the save is unwritable.
 */
#include "game/save/SaveNotice.h"

void SaveNotice::Begin() { label.SetActive(!world().prefs().writable()); }

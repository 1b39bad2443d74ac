#pragma once

// The content of one cell of an obstacle block: one row of one lane.
enum class ItemType : int {
  None = 0,        // nothing in this row of this lane
  Train = 1,       // a straight train
  SlantTrain = 2,  // a train whose front is a ramp up to its roof
  Barricade = 3,   // a barricade, small or large at random
};

#pragma once
// What the hints and the tutorial tell the player to do, in the words of the way they steer:
// swipes and a double tap, or the tap zones (a side for a lane, the middle high or low, two
// fingers) when the player chose them. Read when a hint is shown, so a change in the settings
// holds from the next showing.
namespace steer_words {

const char* Jump();        // the tutorial's jump prompt
const char* Roll();        // the tutorial's roll prompt
const char* Lanes();       // the tutorial's lane-change prompt
const char* VantrelRun();  // the run's first-run hint
const char* MenuHint();    // the main menu's two lines under PLAY
const char* VantrelOffer();  // the main menu's Vantrel offer: how a charge is spent

}  // namespace steer_words

#pragma once

// Operation names that more than one screen answers to, spelt exactly as controls, scripts and
// saved replays call them. A name only one component answers to is declared in its own header.
namespace menu_ops {

inline constexpr const char* kReStart = "ReStart";                      // play again: the results, the pause panel
inline constexpr const char* kHomeCallBack = "HomeCallBack";            // home: the results, the pause panel
inline constexpr const char* kResumeCallBack = "ResumeCallBack";        // the pause panel back to the run
inline constexpr const char* kHomeBtnCallBack = "HomeBtnCallBack";      // the runners' and missions' back
inline constexpr const char* kOnNoButtonClicked = "OnNoButtonClicked";  // a double-reward offer declined
// The double-reward offer's wait behind the loading overlay is over.
inline constexpr const char* kOnRewarded2xLoadingCallback = "OnRewarded2xLoadingCallback";
inline constexpr const char* kDisableAdsPopUp = "disableAdsPopUp";  // the no-video notice's OK
inline constexpr const char* kSound = "Sound";  // sound on / off: the menu's speaker and the settings row

}  // namespace menu_ops

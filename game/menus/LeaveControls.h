#pragma once
#include <array>
#include <string_view>

// The controls that leave a screen or close what is on top of it, by object name or operation,
// in the order a back key or a gamepad's B tries them: notices and offers first, then the screens'
// own ways out. A screen with none of them visible gets the back key itself.
inline constexpr std::array<std::string_view, 14> kLeaveControls{
    "AdCloseButton",          // a test ad over the screen
    "disableAdsPopUp",        // the no-video notice
    "CrossStoreShowCallBack", // the store's notice
    "OnSettingsNoClicked",    // the data-use question of the menu
    "NoButton",               // a double-reward offer
    "rateUsNoCallBack",       // the rate prompt
    "ExitNoBtnCallBack",      // the exit question: stay
    "CloseDailyChallengeBtn",
    "ResumeCallBack",         // the pause panel
    "CloseStoreCallBack",
    "SettingsBackBtnCallBack",
    "HomeBtnCallBack",        // runners, missions
    "HomeCallBack",           // the results
    "OkButton",               // the loading scene's notice
};

// The run screen's pause control, pressed by a pause key, a back key or a gamepad's Start in a run.
inline constexpr std::string_view kPauseControl = "PauseCallBack";

// The answers that take the focus first where they are shown: the harmless one of a question.
inline constexpr std::array<std::string_view, 2> kSafeAnswers{"ExitNoBtnCallBack", "ResumeCallBack"};

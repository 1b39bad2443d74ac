#pragma once
#include <array>
#include <string_view>

#include "engine/services/AdNetwork.h"
#include "game/menus/ExitPanelScript.h"
#include "game/menus/HudController.h"
#include "game/menus/MainMenuScreen.h"
#include "game/menus/MenuOps.h"
#include "game/menus/RatePrompt.h"
#include "game/menus/ReviveOffer.h"
#include "game/menus/SettingsScreen.h"
#include "game/missions/DailyMissionPanelScript.h"
#include "game/store/StoreManagers.h"

// The controls that leave a screen or close what is on top of it, by object name or operation,
// in the order a back key or a gamepad's B tries them: notices and offers first, then the screens'
// own ways out. A screen with none of them visible gets the back key itself.
inline constexpr std::array<std::string_view, 15> kLeaveControls{
    eng::kAdCloseButtonName,                 // a test ad over the screen
    menu_ops::kDisableAdsPopUp,              // the no-video notice
    StoreManagers::kCrossStoreShowCallBack,  // the store's notice
    MainMenuScreen::kOnSettingsNoClicked,    // the data-use question of the menu
    "NoButton",                              // a double-reward offer (its object's name)
    RatePrompt::kRateUsNoCallBack,           // the rate prompt
    ReviveOffer::kNoThanksCallBack,          // the revive offer: on to the results
    ExitPanelScript::kExitNoBtnCallBack,     // the exit question: stay
    DailyMissionPanelScript::kCloseDailyChallengeBtn,
    menu_ops::kResumeCallBack,  // the pause panel
    StoreManagers::kCloseStoreCallBack,
    SettingsScreen::kBackOp,
    menu_ops::kHomeBtnCallBack,  // runners, missions
    menu_ops::kHomeCallBack,     // the results
    "OkButton",                  // the loading scene's notice (its object's name)
};

// The run screen's pause control, pressed by a pause key, a back key or a gamepad's Start in a run.
inline constexpr std::string_view kPauseControl = HudController::kPauseCallBack;

// The answers that take the focus first where they are shown: the harmless one of a question.
inline constexpr std::array<std::string_view, 2> kSafeAnswers{ExitPanelScript::kExitNoBtnCallBack,
                                                              menu_ops::kResumeCallBack};

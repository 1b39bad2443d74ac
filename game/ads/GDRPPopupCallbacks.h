#pragma once
#include "engine/Engine.h"

// The buttons of the main menu's first-start privacy popup; confirming stores "GDRPEnable" = 1 so
// the popup is not shown again.
class GDRPPopupCallbacks : public eng::Component {
 public:
  GDRPPopupCallbacks();

  eng::ObjRef AccetptButton;
  eng::ObjRef AfterAccetpt;
  eng::ObjRef OkButton;
  eng::ObjRef AfterOk;

  void OnPrivacyButtonClicked();
  void AcceptedButtonClicked();
  void OnOkButtonClicked();

  void Begin() override;
};

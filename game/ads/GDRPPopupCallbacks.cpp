/*
 * Runs the privacy popup in two steps: accepting swaps the first pair of objects for the second,
 * and OK then hides the popup and stores the confirmation. The constructor registers the handlers
 * by name, so those strings must match what the controls call.
 */
#include "game/ads/GDRPPopupCallbacks.h"

#include "engine/services/LinkOpener.h"
#include "game/ads/ConsentKeys.h"
#include "game/settings/GameSettings.h"

GDRPPopupCallbacks::GDRPPopupCallbacks() {
  RegisterOp("OnPrivacyButtonClicked", [this] { OnPrivacyButtonClicked(); });
  RegisterOp("AcceptedButtonClicked", [this] { AcceptedButtonClicked(); });
  RegisterOp("OnOkButtonClicked", [this] { OnOkButtonClicked(); });
}

void GDRPPopupCallbacks::Begin() {
  // Written only when absent, so a confirmation stored as 1 survives later starts.
  if (!world().prefs().HasKey(consent_keys::kGdprEnable)) world().prefs().SetInt(consent_keys::kGdprEnable, 0);
}

void GDRPPopupCallbacks::OnPrivacyButtonClicked() {
  const std::string& url = Settings().privacyPolicyUrl;
  if (eng::LinkOpener* links = world().services().links)
    links->Open(url);
  else
    eng::Log::Warning("no link opener: privacy policy " + url + " not opened");
}

// Changes the display only; nothing is stored until OK.
void GDRPPopupCallbacks::AcceptedButtonClicked() {
  AccetptButton.SetActive(false);
  OkButton.SetActive(false);
  AfterAccetpt.SetActive(true);
  AfterOk.SetActive(true);
}

void GDRPPopupCallbacks::OnOkButtonClicked() {
  object().SetActive(false);
  world().prefs().SetInt(consent_keys::kGdprEnable, 1);
  eng::Log::Info("GDRPPopupCallbacks: privacy popup confirmed");
}

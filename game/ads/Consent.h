#pragma once
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Text.h"

// The data-use consent popup: shows the policy text (downloaded, or the built-in one) and stores
// the player's accept or decline under "ConsentValue" (0 unanswered, 1 declined, 2 accepted).
class Consent : public eng::Component {
 public:
  static constexpr const char* kPrivacyPolicy = "PrivacyPolicy";      // operation, spelt as its controls call it
  static constexpr const char* kConsentAccepted = "ConsentAccepted";  // operation, spelt as its controls call it
  static constexpr const char* kConsentDeclined = "ConsentDeclined";  // bound by the layout, pressed by the autopilot

  static constexpr const char* kBuiltInText =
      "To make this game more fun for you, we track how you play it. For example, we track when a run starts and "
      "ends. We would also like to show you personalised advertisements, but we need your consent for that. Please "
      "make a choice.";

  Consent();

  // ---- fields, in declaration order
  std::string appPackage;          // the application identifier, filled at Begin
  bool enableRemoteValues = true;  // carried only
  std::string privacyLink;         // the policy page; set from the settings
  std::string privacyTextLink;     // the plain-text policy; set from the settings
  eng::ObjRef AcceptButton;
  eng::ObjRef DeclineButton;
  eng::ObjRef PrivacyPolicyButton;
  eng::ObjRef Dialog;              // what the popup draws; shown when it asks (empty: the object itself)
  std::string PolicyText = kBuiltInText;
  eng::Ref<eng::Text> mText;       // shows the policy
  eng::Ref<eng::Text> Heading;
  // True when the application starts (per World here) and again when it quits.
  static bool firstRunOnly();
  static void setFirstRunOnly(bool value);

  void ConsentAccepted();
  void ConsentDeclined();
  void PrivacyPolicy();
  int getConsentValue();
  void setContentValue(int status);
  void getTextFromWeb();
  void configureConsent();
  void InitEveryThingAfterConsent(int ConsentValue);
  // A downloaded text is taken for a web page when it holds any of these, exactly as written.
  static bool LooksLikeWebPage(const std::string& text);
  // A downloaded policy as the card shows it: at most the policyTextMaxChars setting of
  // characters (then "..."), plain text.
  static std::string CappedPolicy(const std::string& text);

  void Begin() override;
  void Tick() override;
  void ApplicationQuit() override;

 private:
  eng::Sequence DownloadPolicy();
  bool RunStartsNow();
  bool recheckRun_ = false;  // shown at Begin; the first Tick hides it if a run started after all
  void ShowText(const std::string& text);
  void Answer(int status, const char* line);
};

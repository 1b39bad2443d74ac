#include "game/ads/Consent.h"

#include "engine/services/AppInfo.h"
#include "engine/services/LinkOpener.h"
#include "engine/services/Reachability.h"
#include "engine/services/TextDownload.h"
#include "game/ads/AdsUtility.h"
#include "game/settings/GameSettings.h"

namespace {
bool gFirstRunOnly = true;
uint32_t gFirstRunWorld = 0;  // the World (application run) gFirstRunOnly belongs to

uint32_t CurrentSerial() {
  eng::World* w = eng::World::CurrentOrNull();
  return w ? w->serial() : 0;
}
}  // namespace

bool Consent::firstRunOnly() {
  if (gFirstRunWorld != CurrentSerial()) {
    gFirstRunWorld = CurrentSerial();
    gFirstRunOnly = true;
  }
  return gFirstRunOnly;
}

void Consent::setFirstRunOnly(bool value) {
  firstRunOnly();
  gFirstRunOnly = value;
}

Consent::Consent() {
  RegisterOp("ConsentAccepted", [this] { ConsentAccepted(); });
  RegisterOp("ConsentDeclined", [this] { ConsentDeclined(); });
  RegisterOp("PrivacyPolicy", [this] { PrivacyPolicy(); });
}

void Consent::configureConsent() {
  eng::AppInfo* app = world().services().app;
  appPackage = app ? app->Identifier() : Settings().appIdentifier;
}

void Consent::Begin() {
  if (eng::Text* heading = Heading.get()) heading->SetText("Consent Required!");
  configureConsent();
  const int stored = getConsentValue();
  if (firstRunOnly() || stored == 1) {
    setFirstRunOnly(false);
    eng::Reachability* net = world().services().reachability;
    if (net && net->Status() != eng::NetworkReachability::NotReachable)
      getTextFromWeb();
    else
      ShowText(PolicyText);
  } else if (stored == 0) {
    // Asked once per application run: a popup that comes back later in the run without its
    // buttons would block the screen, so it stays away until the next start.
    object().SetActive(false);
  }
  if (stored == 2) {
    object().SetActive(false);
    InitEveryThingAfterConsent(2);
  }
}

void Consent::ApplicationQuit() {
  setFirstRunOnly(true);
  AdsUtility::log("Consent Destroyed.");
}

int Consent::getConsentValue() {
  int value = world().prefs().GetInt("ConsentValue", 0);
  AdsUtility::log("Consent Value is " + std::to_string(value));
  return value;
}

void Consent::setContentValue(int status) {
  world().prefs().SetInt("ConsentValue", status);
  AdsUtility::log("Consent Set to Status.");
}

void Consent::getTextFromWeb() { StartSequence(DownloadPolicy()); }

bool Consent::LooksLikeWebPage(const std::string& text) {
  for (const char* marker : {"head", "div", "element", "script"})
    if (text.find(marker) != std::string::npos) return true;
  return false;
}

eng::Sequence Consent::DownloadPolicy() {
  eng::TextDownloader* downloads = world().services().downloads;
  std::shared_ptr<eng::TextRequest> request;
  if (downloads)
    request = downloads->Get(privacyTextLink, Settings().downloadTimeoutSeconds,
                             static_cast<size_t>(Settings().downloadMaxBytes > 0 ? Settings().downloadMaxBytes : 0));
  while (request && !request->done()) co_await eng::NextFrame();
  if (!request || !request->ok()) {
    AdsUtility::log("There was");
    if (request) AdsUtility::log("policy download failed: " + request->error());
    ShowText(PolicyText);
    co_return;
  }
  if (LooksLikeWebPage(request->text())) {
    ShowText(PolicyText);
    co_return;
  }
  PolicyText = request->text();
  ShowText(PolicyText);
}

void Consent::ShowText(const std::string& text) {
  if (eng::Text* t = mText.get()) t->SetText(text);
  AcceptButton.SetActive(true);
  DeclineButton.SetActive(true);
  PrivacyPolicyButton.SetActive(true);
}

void Consent::Answer(int status, const char* line) {
  setContentValue(status);
  object().SetActive(false);
  InitEveryThingAfterConsent(status);
  AdsUtility::log(line);
}

void Consent::ConsentAccepted() { Answer(2, "Consent Accepted."); }
void Consent::ConsentDeclined() { Answer(1, "Consent Declined."); }

void Consent::PrivacyPolicy() {
  if (eng::LinkOpener* links = world().services().links)
    links->Open(privacyLink);
  else
    eng::Log::Warning("no link opener: privacy policy " + privacyLink + " not opened");
}

void Consent::InitEveryThingAfterConsent(int ConsentValue) {
  AdsUtility::log("InitEveryThingAfterConsent");
  AdsUtility::log(ConsentValue == 2 ? "Status is True" : "Status is False");
  AdsUtility::log("Init with Value: " + std::to_string(ConsentValue));
}

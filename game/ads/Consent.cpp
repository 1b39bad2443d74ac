#include "game/ads/Consent.h"

#include "engine/services/AppInfo.h"
#include "engine/services/LinkOpener.h"
#include "engine/services/Reachability.h"
#include "engine/services/TextDownload.h"
#include "game/ads/AdsUtility.h"
#include "game/ads/ConsentKeys.h"
#include "game/ads/PrivacyChoice.h"
#include "game/flow/GameStateId.h"
#include "game/flow/RunCarryOver.h"
#include "game/menus/MenuManager.h"
#include "game/settings/GameSettings.h"

#include <algorithm>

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
  RegisterOp(kConsentAccepted, [this] { ConsentAccepted(); });
  RegisterOp(kConsentDeclined, [this] { ConsentDeclined(); });
  RegisterOp(kPrivacyPolicy, [this] { PrivacyPolicy(); });
}

void Consent::configureConsent() {
  eng::AppInfo* app = world().services().app;
  appPackage = app ? app->Identifier() : Settings().appIdentifier;
}

void Consent::Begin() {
  if (eng::Text* heading = Heading.get()) heading->SetText("Consent Required!");
  configureConsent();
  const int stored = getConsentValue();
  if (stored == 2) {
    object().SetActive(false);
    InitEveryThingAfterConsent(2);
    return;
  }
  // Asked at most once per application run, and only over a menu: a run that starts with this
  // scene (a quick start, playing again) is never covered; the question waits for the next menu.
  if (!firstRunOnly() || RunStartsNow()) {
    object().SetActive(false);
    return;
  }
  setFirstRunOnly(false);
  // Usable at once: the built-in text and the buttons now, a downloaded text when it arrives.
  ShowText(PolicyText);
  eng::Reachability* net = world().services().reachability;
  if (net && net->Status() != eng::NetworkReachability::NotReachable) getTextFromWeb();
  // The screen this scene opens on may be settled only once every object has begun: looked at
  // again at the first Tick.
  recheckRun_ = true;
}

void Consent::Tick() {
  if (!recheckRun_) return;
  recheckRun_ = false;
  if (RunStartsNow()) {
    object().SetActive(false);
    setFirstRunOnly(true);  // not asked after all: the next menu asks
  }
}

bool Consent::RunStartsNow() {
  const RunCarryOver* keep = RunCarryOver::Instance();
  if (keep && keep->checkFromGameOver) return true;  // the run coordinator has not begun yet
  // It has: a run that starts now put the HUD in front of this scene's screens.
  const MenuManager* menus = MenuManager::Instance();
  return menus && !menus->navigationStack.empty() && menus->navigationStack.top() != ScreenState::MainMenu;
}

void Consent::ApplicationQuit() {
  setFirstRunOnly(true);
  AdsUtility::log("Consent Destroyed.");
}

int Consent::getConsentValue() {
  int value = world().prefs().GetInt(consent_keys::kConsentValue, 0);
  AdsUtility::log("Consent Value is " + std::to_string(value));
  return value;
}

void Consent::setContentValue(int status) {
  PrivacyChoice::Set(static_cast<PrivacyChoice::Answer>(status));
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
  PolicyText = CappedPolicy(request->text());
  ShowText(PolicyText);
}

std::string Consent::CappedPolicy(const std::string& text) {
  const size_t cap = static_cast<size_t>(Settings().policyTextMaxChars > 0 ? Settings().policyTextMaxChars : 0);
  std::string out;
  out.reserve(std::min(text.size(), cap + 3));
  size_t chars = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const bool starts = (c & 0xC0) != 0x80;  // a UTF-8 character begins here
    if (starts && chars++ == cap) {
      out += "...";
      break;
    }
    // Plain text only: control characters other than line breaks and tabs become spaces.
    out += (c < 0x20 && c != '\n' && c != '\t') || c == 0x7F ? ' ' : static_cast<char>(c);
  }
  return out;
}

void Consent::ShowText(const std::string& text) {
  Dialog.SetActive(true);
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

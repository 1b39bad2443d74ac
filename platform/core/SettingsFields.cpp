/*
 * Ties the names used in a settings file to members of GameSettings and boils a whole settings
 * object down to a short hex digest. One table serves both: SettingsFields hands it out, and
 * SettingsDigest walks it in order, reading each member through its pointer and feeding name and
 * value to an FNV hash. A row therefore makes a field settable and, unless it is listed as
 * shell-only, part of the digest too.
 */
#include "platform/core/SettingsFields.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <type_traits>

#include "engine/core/Fnv64.h"

namespace platform {
namespace {

// A double like the limits it scales: 64 * kMiB is exactly 67108864.
constexpr double kMiB = 1024.0 * 1024.0;
// Two amounts at this cap add up to 2000000000, still under the 2147483647 of a 32-bit int.
constexpr double kMaxPrice = 1e9;  // coins: prices and rewards stay far from int's end

// Every GameSettings field a settings file may set. A field added to GameSettings needs its row.
const SettingsField kFields[] = {
    {"privacyPolicyUrl", &GameSettings::privacyPolicyUrl},
    {"showDebugLogs", &GameSettings::showDebugLogs},
    {"appIdentifier", &GameSettings::appIdentifier},
    {"productName", &GameSettings::productName},
    {"adAppId", &GameSettings::adAppId},
    {"adBannerUnitId", &GameSettings::adBannerUnitId},
    {"adInterstitialUnitId", &GameSettings::adInterstitialUnitId},
    {"adRewardedUnitId", &GameSettings::adRewardedUnitId},
    {"bannerId1", &GameSettings::bannerId1},
    {"bannerId2", &GameSettings::bannerId2},
    {"bannerId3", &GameSettings::bannerId3},
    {"testAdFill", &GameSettings::testAdFill},
    {"testAdLoadSeconds", &GameSettings::testAdLoadSeconds, 0, 3600},
    {"testAdVideoSeconds", &GameSettings::testAdVideoSeconds, 0, 3600},
    {"privacyTextUrl", &GameSettings::privacyTextUrl},
    {"policyTextMaxChars", &GameSettings::policyTextMaxChars, 1, 1000000},
    {"storePageUrl", &GameSettings::storePageUrl},
    {"shareLinkPageUrl", &GameSettings::shareLinkPageUrl},
    {"moreGamesUrl", &GameSettings::moreGamesUrl},
    {"supportEmail", &GameSettings::supportEmail},
    {"downloadTimeoutSeconds", &GameSettings::downloadTimeoutSeconds, 0.1, 3600},
    {"downloadMaxBytes", &GameSettings::downloadMaxBytes, 1, 64 * kMiB},
    {"adsUtilityLogTag", &GameSettings::adsUtilityLogTag},
    {"scriptMaxBytes", &GameSettings::scriptMaxBytes, 1, 256 * kMiB},
    {"settingsMaxBytes", &GameSettings::settingsMaxBytes, 1, 64 * kMiB},
    {"logLineMaxBytes", &GameSettings::logLineMaxBytes, 256, 1 * kMiB},
    {"jumpSpeed", &GameSettings::jumpSpeed, 1, 1000},
    {"runnerGravity", &GameSettings::runnerGravity, 1, 10000},
    {"flightCeiling", &GameSettings::flightCeiling, 1, 1000},
    {"startSpeed", &GameSettings::startSpeed, 1, 1000},
    {"jetpackSpeedFactor", &GameSettings::jetpackSpeedFactor, 1, 10},
    {"laneChangeSpeed", &GameSettings::laneChangeSpeed, 1, 1000},
    {"revivePriceCap", &GameSettings::revivePriceCap, 1, kMaxPrice},
    {"quitEndsProgram", &GameSettings::quitEndsProgram},
    {"autopilotCoinRevives", &GameSettings::autopilotCoinRevives},
    {"autopilotMaxRevives", &GameSettings::autopilotMaxRevives, 0, 1000},
    {"reviveClearDistance", &GameSettings::reviveClearDistance, 0, 10000},
    {"rateAfterRuns", &GameSettings::rateAfterRuns, 0, 1000},
    {"rateAgainDays", &GameSettings::rateAgainDays, 0, 3650},
    {"rateMaxPerYear", &GameSettings::rateMaxPerYear, 0, 365},
    {"remoteConfigSource", &GameSettings::remoteConfigSource},
    {"powerPrice1", &GameSettings::powerPrice1, 0, kMaxPrice},
    {"powerPrice2", &GameSettings::powerPrice2, 0, kMaxPrice},
    {"powerPrice3", &GameSettings::powerPrice3, 0, kMaxPrice},
    {"powerPrice4", &GameSettings::powerPrice4, 0, kMaxPrice},
    {"powerPrice5", &GameSettings::powerPrice5, 0, kMaxPrice},
    {"powerPrice6", &GameSettings::powerPrice6, 0, kMaxPrice},
    {"lookPrice1", &GameSettings::lookPrice1, 0, kMaxPrice},
    {"lookPrice2", &GameSettings::lookPrice2, 0, kMaxPrice},
    {"lookPrice3", &GameSettings::lookPrice3, 0, kMaxPrice},
    {"lookPrice4", &GameSettings::lookPrice4, 0, kMaxPrice},
    {"vantrelChargePrice", &GameSettings::vantrelChargePrice, 0, kMaxPrice},
    {"freeCoins", &GameSettings::freeCoins, 0, kMaxPrice},
    {"analyticsKeptEvents", &GameSettings::analyticsKeptEvents, 1, 100000},
    {"analyticsBeaconUrl", &GameSettings::analyticsBeaconUrl},
    {"reminderHours", &GameSettings::reminderHours, 1, 24 * 365},
    {"reminderMessage", &GameSettings::reminderMessage},
    {"dailyWords", &GameSettings::dailyWords},
    {"missionDescriptions", &GameSettings::missionDescriptions},
    {"missionRewards", &GameSettings::missionRewards, 0, kMaxPrice},
};

}  // namespace

// The span views the constant table itself, so it stays valid for the whole run and keeps the
// order of the rows.
std::span<const SettingsField> SettingsFields() { return kFields; }

// The digest depends on row order, names and values, so adding, renaming or moving a row changes
// it even when every setting keeps its value. The limits in a row are not hashed.
std::string SettingsDigest(const GameSettings& settings) {
  // What each shell sets for itself stays out (the page cannot close its tab and thanks the player
  // instead, keeps the policy text beside itself, shares links to wherever it is served from):
  // none of it changes how a run plays, so a run recorded on the desktop plays in the page and back.
  static constexpr std::string_view kShellOnly[] = {"quitEndsProgram", "privacyTextUrl", "shareLinkPageUrl"};
  eng::Fnv64 h;
  for (const SettingsField& entry : kFields) {
    // Matched by the text of the name: a row renamed in the table must be renamed in kShellOnly
    // too, or it enters the digest.
    if (std::find(std::begin(kShellOnly), std::end(kShellOnly), std::string_view(entry.name)) != std::end(kShellOnly))
      continue;
    // The name goes in before the value, so two prices that trade values, 100 and 200 becoming 200
    // and 100, do not feed the hash the same input.
    h.Str(entry.name);
    // The visit picks the branch by the member's type at compile time. A type without a branch of
    // its own falls to the last one, which needs size() and elements that are strings or convert
    // to int64_t.
    std::visit(
        [&](auto member) {
          using T = std::decay_t<decltype(settings.*member)>;
          const T& v = settings.*member;
          if constexpr (std::is_same_v<T, std::string>) {
            h.Str(v);
          } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int>) {
            // Widened with its sign first, so the input does not depend on the width of int: true
            // gives 1, and -1 gives 64 set bits.
            h.U64(static_cast<uint64_t>(static_cast<int64_t>(v)));
          } else if constexpr (std::is_same_v<T, float>) {
            h.F32(v);
          } else if constexpr (std::is_same_v<T, double>) {
            h.F64(v);
          } else {
            // The count comes before the elements and marks where a list ends; an empty list still
            // adds a 0.
            h.U64(v.size());
            for (const auto& e : v) {
              if constexpr (std::is_same_v<std::decay_t<decltype(e)>, std::string>)
                h.Str(e);
              else
                h.U64(static_cast<uint64_t>(static_cast<int64_t>(e)));
            }
          }
        },
        entry.field);
  }
  // 64 bits make 16 hex digits, with one char over.
  char out[17];
  // Copied into a string of its own, since `out` is gone once the function returns.
  return std::string(eng::Fnv64::Hex(h.value(), out));
}

}  // namespace platform

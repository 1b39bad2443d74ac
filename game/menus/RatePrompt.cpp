/*
 * Decides whether the rating prompt may appear, shows it with time stopped, and handles the
 * answer. Ask records the time in the prefs before showing, so an unanswered prompt still counts
 * towards the yearly cap. Either answer restores time, hides the prompt and moves on to the
 * results.
 */
#include "game/menus/RatePrompt.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "game/ads/AdsUtility.h"
#include "game/flow/RunEnd.h"
#include "game/menus/GameOverMenu.h"
#include "game/settings/GameSettings.h"

namespace {
constexpr size_t kMaxSavedTimes = 64;  // far above any yearly cap; a longer saved list is cut
}  // namespace

RatePrompt::RatePrompt() {
  RegisterOp(kRateUsYesCallBack, [this] { rateUsYesCallBack(); });
  RegisterOp(kRateUsNoCallBack, [this] { rateUsNoCallBack(); });
}

// Reads a comma-separated list and skips malformed items: "5,x,9" yields 5 and 9 if both are
// recent. Times later than now are dropped too.
std::vector<int64_t> RatePrompt::AskedWithinAYear(int64_t now) const {
  std::vector<int64_t> times;
  const std::string saved = world().prefs().GetString(kAskedAtKey, "");
  std::string_view rest = saved;
  while (!rest.empty() && times.size() < kMaxSavedTimes) {
    const size_t comma = rest.find(',');
    const std::string_view item = rest.substr(0, comma);
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    int64_t t = 0;
    const auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), t);
    if (item.empty() || ec != std::errc() || end != item.data() + item.size()) continue;
    if (t <= now && now - t < kYearSeconds) times.push_back(t);
  }
  std::sort(times.begin(), times.end());
  return times;
}

bool RatePrompt::MayAsk() const {
  eng::Prefs& prefs = world().prefs();
  if (prefs.GetInt(kRatedKey, 0) != 0) return false;
  const GameSettings& s = Settings();
  // The run now ending is among the runs ended.
  if (prefs.GetInt(run_end::kRunsEndedKey, 0) <= s.rateAfterRuns) return false;
  const int64_t now = world().clock().UtcSeconds();
  const std::vector<int64_t> asked = AskedWithinAYear(now);
  if (static_cast<int64_t>(asked.size()) >= s.rateMaxPerYear) return false;
  // The list is sorted, so back() is the latest ask. With rateAgainDays at 30, an ask 29 days old
  // refuses and one exactly 30 days old allows.
  return asked.empty() || now - asked.back() >= s.rateAgainDays * kDaySeconds;
}

bool RatePrompt::Ask() {
  if (!MayAsk()) return false;
  const int64_t now = world().clock().UtcSeconds();
  std::vector<int64_t> asked = AskedWithinAYear(now);
  // Only the times still within the year are written back with the new one, which keeps the saved
  // list short.
  asked.push_back(now);
  std::string text;
  for (int64_t t : asked) text += (text.empty() ? "" : ",") + std::to_string(t);
  world().prefs().SetString(kAskedAtKey, text);
  world().SetTimeScale(0);
  rateUsPop.SetActive(true);
  answered_ = false;
  return true;
}

void RatePrompt::rateUsYesCallBack() {
  if (answered_ || !showing()) return;
  world().SetTimeScale(1);
  world().prefs().SetInt(kRatedKey, 1);
  AdsUtility::openRateApp();
  // Shares the closing steps. answered_ must still be false here, or that call would return early
  // and leave the prompt up.
  rateUsNoCallBack();
}

void RatePrompt::rateUsNoCallBack() {
  if (answered_ || !showing()) return;
  answered_ = true;
  world().SetTimeScale(1);
  rateUsPop.SetActive(false);
  // The prompt only follows the countdown, so the results are what lies below it.
  if (GameOverMenu* screen = object().Get<GameOverMenu>()) screen->ShowResults();
}

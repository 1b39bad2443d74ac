/*
 * Shows the kept runs page by page and starts watching or sharing one of them. Begin loads the
 * list once into runs_; ShowPage settles the page and its tabs, then Refresh fills the rows
 * through RunAt. Buttons reach the screen through operations registered by name, with the row or
 * page number at the end of the name. Closing takes two steps, a request and then CloseNow, with
 * closing_ set in between.
 */
#include "game/replays/BestRunsScreen.h"

#include <algorithm>
#include <cstdio>

#include "engine/services/RunReplays.h"
#include "engine/services/RunSharing.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/MenuManager.h"
#include "game/scenes/UiKit.h"

BestRunsScreen::BestRunsScreen() {
  RegisterOp(kBackOp, [this] { BestRunsBackBtnCallBack(); });
  RegisterOp("CloseNow", [this] {
    closing_ = false;
    if (MenuManager* menus = MenuManager::Instance()) menus->PopMenu();
  });
  for (int i = 0; i < kRowsPerPage; ++i) {
    RegisterOp(kWatchOp + std::to_string(i), [this, i] { Watch(i); });
    RegisterOp(kShareOp + std::to_string(i), [this, i] { Share(i); });
  }
  for (int p = 0; p < kPages; ++p) RegisterOp(kPageOp + std::to_string(p), [this, p] { ShowPage(p); });
}

std::string BestRunsScreen::WhenText(int64_t utcSeconds, int32_t offsetSeconds) {
  // Days since 1970 to a civil date (proleptic Gregorian).
  const int64_t local = utcSeconds + offsetSeconds;
  // Rounds down for times before 1970 too: -1 s gives day -1 and 86399 s, which is 23:59 on 31 Dec
  // 1969.
  int64_t days = local >= 0 ? local / 86400 : (local - 86399) / 86400;
  const int64_t secs = local - days * 86400;
  // Moves the day count to start at 1 March of year 0, so that a leap day is the last day of its
  // year. Day 0 becomes 719468: era 4, year 369 of the era, day 306 of that year.
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t doe = days - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months count from March as 0. Day 306 gives mp 10, so January, day 1; January and February
  // belong to the next calendar year, hence 369 + 1600 + 1 = 1970.
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t day = doy - (153 * mp + 2) / 5 + 1;
  const int64_t month = mp < 10 ? mp + 3 : mp - 9;
  const int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char buf[48];
  std::snprintf(buf, sizeof buf, "%d %s %lld %02d:%02d", static_cast<int>(day), kMonths[month - 1],
                static_cast<long long>(year), static_cast<int>(secs / 3600), static_cast<int>(secs / 60 % 60));
  return buf;
}

const char* BestRunsScreen::TrackText(BestRunTrack track) {
  switch (track) {
    case BestRunTrack::Daily: return "Daily run";
    case BestRunTrack::Relaxed: return "Relaxed run";
    case BestRunTrack::Normal: break;
  }
  return "Endless run";
}

void BestRunsScreen::Begin() {
  runs_ = BestRuns::Load(world().prefs());
  ShowPage(0);
}

void BestRunsScreen::Tick() {
  // Closed after this frame's Ticks: the back key that closes it must not also reach the main
  // menu below (which would ask to quit).
  if (world().input().GetBackKeyDown()) BestRunsBackBtnCallBack();
}

void BestRunsScreen::BestRunsBackBtnCallBack() {
  // A second press before CloseNow runs would otherwise queue another PopMenu and close the menu
  // below as well.
  if (closing_) return;
  closing_ = true;
  Invoke("CloseNow", 0);
}

void BestRunsScreen::ShowPage(int p) {
  // Rounds up, and an empty list still has one page: 7 runs fill 3 pages, so asking for page 3
  // shows page 2, the last.
  const int filled = std::max(1, (static_cast<int>(runs_.size()) + kRowsPerPage - 1) / kRowsPerPage);
  page = std::clamp(p, 0, filled - 1);
  for (int i = 0; i < kPages; ++i) {
    eng::Image* tab = tabs[static_cast<size_t>(i)].get();
    if (!tab) continue;
    tab->object().SetActive(filled > 1 && i < filled);
    ui::MarkTab(*tab, i == page);
  }
  Refresh();
}

const BestRun* BestRunsScreen::RunAt(int row) const {
  // Row 1 of page 2 is index 7, which is past the end of 7 runs, so that row gets null and Refresh
  // hides it. The pointer stays good until runs_ is loaded again.
  const size_t i = static_cast<size_t>(page * kRowsPerPage + row);
  return i < runs_.size() ? &runs_[i] : nullptr;
}

void BestRunsScreen::Refresh() {
  if (eng::Text* e = empty.get()) e->object().SetActive(runs_.empty());
  for (int i = 0; i < kRowsPerPage; ++i) {
    RowWidgets& w = rows[static_cast<size_t>(i)];
    const BestRun* r = RunAt(i);
    w.row.SetActive(r != nullptr);
    if (!r) continue;
    // Looked up apart from the list, since a run can stay listed after its replay was dropped for
    // space; the note then takes the place of the buttons.
    const bool replay = !BestRuns::Replay(world().prefs(), r->id).empty();
    if (eng::Text* t = w.score.get())
      t->SetText(std::to_string(page * kRowsPerPage + i + 1) + ".  " + std::to_string(r->score));
    if (eng::Text* t = w.coins.get()) t->SetText(std::to_string(r->coins) + (r->coins == 1 ? " coin" : " coins"));
    if (eng::Text* t = w.when.get()) t->SetText(WhenText(r->utcSeconds, r->utcOffset) + ", " + TrackText(r->track));
    if (eng::Text* t = w.track.get()) t->SetText("Seed " + std::to_string(r->seed));
    if (eng::Text* t = w.note.get()) t->object().SetActive(!replay);
    w.watch.SetActive(replay);
    w.share.SetActive(replay);
  }
}

void BestRunsScreen::Watch(int row) {
  const BestRun* r = RunAt(row);
  eng::RunReplays* replays = world().services().replays;
  if (!r || !replays) return;
  std::string error;
  if (!replays->Watch(BestRuns::Replay(world().prefs(), r->id), r->fromFrame, error)) {
    eng::Log::Warning("Best runs: cannot watch the run: " + error);
    if (eng::Text* s = status.get()) s->SetText("This run cannot be watched here.");
  }
}

void BestRunsScreen::Share(int row) {
  const BestRun* r = RunAt(row);
  eng::RunSharing* sharing = world().services().sharing;
  // The reason logged when there is no sharing service to give one of its own.
  std::string error = "this platform has no way to share a run";
  if (r && sharing && sharing->SharePayload(BestRuns::Replay(world().prefs(), r->id), error)) return;
  eng::Log::Warning("Best runs: cannot share the run: " + error);
  if (eng::Text* s = status.get()) s->SetText("This run cannot be shared here.");
}

#pragma once
#include <array>
#include <string>
#include <vector>

#include "game/menus/BaseMenu.h"
#include "game/replays/BestRuns.h"

namespace eng {
class Text;
class Image;
}  // namespace eng

// The player's ten best runs over the main menu, a few to a page: score, coins, when, which track,
// and for each one kept with its replay a Watch (played back as a shared link is, the save left
// alone) and a Share (its link). The back key and the back button close it.
class BestRunsScreen : public BaseMenu {
 public:
  static constexpr const char* kBackOp = "BestRunsBackBtnCallBack";
  static constexpr const char* kWatchOp = "WatchBestRun";  // + the row on the page
  static constexpr const char* kShareOp = "ShareBestRun";  // + the row on the page
  static constexpr const char* kPageOp = "BestRunsPage";   // + the page
  static constexpr int kRowsPerPage = 3;
  static constexpr int kPages = (static_cast<int>(BestRuns::kMaxRuns) + kRowsPerPage - 1) / kRowsPerPage;

  // One row of the page; set with the layout.
  struct RowWidgets {
    eng::ObjRef row;
    eng::Ref<eng::Text> score;  // "1.  12345"
    eng::Ref<eng::Text> coins;  // "87 coins"
    eng::Ref<eng::Text> when;   // "4 Jan 2027 10:07, Daily run"
    eng::Ref<eng::Text> track;  // "Seed 123": the run's track
    eng::Ref<eng::Text> note;   // "No replay kept", where the buttons would be
    eng::ObjRef watch, share;
  };
  std::array<RowWidgets, kRowsPerPage> rows;
  std::array<eng::Ref<eng::Image>, kPages> tabs;  // hidden past the pages the runs fill
  eng::Ref<eng::Text> empty;                      // shown while no run is kept
  eng::Ref<eng::Text> status;                     // what a watch or share that could not be done says
  int page = 0;                                   // the page shown; 0

  BestRunsScreen();

  // "4 Jan 2027 10:07": the local time of `utcSeconds` at `offsetSeconds` from UTC.
  static std::string WhenText(int64_t utcSeconds, int32_t offsetSeconds);
  static const char* TrackText(BestRunTrack track);

  void BestRunsBackBtnCallBack();
  void ShowPage(int p);
  // The rows of the page shown, from what is saved.
  void Refresh();

  void Begin() override;
  void Tick() override;

 private:
  void Watch(int row);
  void Share(int row);
  const BestRun* RunAt(int row) const;
  std::vector<BestRun> runs_;
  bool closing_ = false;
};

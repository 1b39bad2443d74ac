/*
 * Builds the widgets of the best-runs screen and hands them to its BestRunsScreen component, which
 * is also the target of the buttons. Under a header with the back button come the page tabs, one
 * page of rows, a text for an empty list and a status line. Everything is built active, and some
 * widgets share the same space, so what is shown has to be chosen after the build.
 */
#include "game/scenes/BestRunsLayout.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/replays/BestRunsScreen.h"
#include "game/scenes/UiKit.h"

using namespace eng;
using ui::Place;
namespace anchor = ui::anchor;

namespace {

// Reference px. Controls are a thumb's size on the smallest phone (ui::kMinControlSize).
constexpr float kWidth = 620;
constexpr float kHeader = 112;  // the back button and the title
constexpr float kTabs = 100;
constexpr float kRowHeight = 256;
// Leaves a gap of 8 between rows; the content height in BuildBestRunsScreen takes the last one off
// again.
constexpr float kRowStep = 264;
constexpr float kTextLeft = 24;
constexpr float kLine = 42;  // a text line's height
constexpr float kControl = ui::kMinControlSize;

Text& Line(World& w, const char* name, ObjectId row, const ui::TextStyle& style, float y, float width,
           HAlign align = HAlign::Left) {
  Text& t = ui::Styled(w, name, row, "", style);
  t.alignment.h = align;
  // x is the line's centre, measured from the row's left edge for both alignments. The score, 340
  // wide, is centred at 194 and covers 24 to 364; the coins, 220 wide and right-aligned, are
  // centred at 486 and cover 376 to 596, so the two share a line without touching.
  const float x = align == HAlign::Left ? kTextLeft + width / 2 : kWidth - kTextLeft - width / 2;
  Place(t.object(), x, y, width, kLine, {0, 0.5f});
  return t;
}

void BuildRow(World& w, BestRunsScreen& screen, ObjectId parent, int i, float y) {
  BestRunsScreen::RowWidgets& out = screen.rows[static_cast<size_t>(i)];
  auto& row = ui::Panel(w, "Run" + std::to_string(i), parent, ui::palette::kPanel, "card");
  Place(row, 0, y, kWidth, kRowHeight, anchor::kTop);
  out.row = row;
  // This is 128 - 10 - 21 = 97; the next two lines are centred at 55 and 13.
  const float top = kRowHeight / 2 - 10 - kLine / 2;  // the first line's centre, from the row's
  out.score = &Line(w, "Score", row.id(), ui::style::kButton, top, 340);
  out.coins = &Line(w, "Coins", row.id(), ui::style::kBody, top, 220, HAlign::Right);
  out.when = &Line(w, "When", row.id(), ui::style::kCaption, top - kLine, kWidth - 2 * kTextLeft);
  out.track = &Line(w, "Track", row.id(), ui::style::kCaption, top - 2 * kLine, kWidth - 2 * kTextLeft);
  // Puts the buttons' lower edge 10 above the row's lower edge.
  const float buttons = -kRowHeight / 2 + 10 + kControl / 2;
  // Three margins of 24 leave (620 - 72) / 2 = 274 for each button: one margin at either side and
  // one between them.
  const float half = (kWidth - 3 * kTextLeft) / 2;
  // The number in the operation is the row's place on the page, from 0, not the run's rank, as the
  // same rows serve every page.
  Button& watch = ui::MakeButton(w, BestRunsScreen::kWatchOp + std::to_string(i), row.id(), "Watch", &screen,
                                 BestRunsScreen::kWatchOp + std::to_string(i), ui::palette::kGo);
  Place(watch.object(), kTextLeft + half / 2, buttons, half, kControl, {0, 0.5f});
  out.watch = watch.object();
  Button& share = ui::MakeButton(w, BestRunsScreen::kShareOp + std::to_string(i), row.id(), "Share", &screen,
                                 BestRunsScreen::kShareOp + std::to_string(i), ui::palette::kAccent);
  Place(share.object(), -kTextLeft - half / 2, buttons, half, kControl, {1, 0.5f});
  out.share = share.object();
  // Lies in the same band as the two buttons, so a row can show either the note or the buttons.
  Text& note = ui::Styled(w, "NoReplay", row.id(), "No replay was kept of this run", ui::style::kCaption);
  Place(note.object(), 0, buttons, kWidth - 2 * kTextLeft, kControl);
  out.note = &note;
}

}  // namespace

ObjectId BuildBestRunsScreen(World& w) {
  auto& root = ui::Node(w, ScreenStateName(ScreenState::BestRuns), {});
  auto& screen = root.Add<BestRunsScreen>();
  screen.state = ScreenState::BestRuns;
  screen.isPopup = true;  // the main menu stays alive below
  ui::Panel(w, "Background", root.id(), ui::palette::kNight);

  // The content ends exactly at the last row's lower edge, which the status line below relies on.
  const float height = kHeader + kTabs + BestRunsScreen::kRowsPerPage * kRowStep - (kRowStep - kRowHeight);
  auto& content = ui::PageWithBack(w, root.id(), kWidth, height, kHeader, screen, BestRunsScreen::kBackOp, "Best runs");

  const float tabWidth = kWidth / BestRunsScreen::kPages;
  for (int p = 0; p < BestRunsScreen::kPages; ++p) {
    const int first = p * BestRunsScreen::kRowsPerPage + 1;
    // The last page may be short: with four rows a page and ten runs, p = 2 would start at 9 and
    // stop at min(12, 10), giving "9-10".
    const int last = std::min(first + BestRunsScreen::kRowsPerPage - 1, static_cast<int>(BestRuns::kMaxRuns));
    const std::string label =
        first == last ? std::to_string(first) : std::to_string(first) + "-" + std::to_string(last);
    Button& tab = ui::MakeButton(w, BestRunsScreen::kPageOp + std::to_string(p), content.id(), label, &screen,
                                 BestRunsScreen::kPageOp + std::to_string(p), ui::palette::kPanel);
    Place(tab.object(), (p + 0.5f) * tabWidth, -kHeader - kTabs / 2, tabWidth - 12, kControl, anchor::kTopLeft);
    screen.tabs[static_cast<size_t>(p)] = tab.object().Get<Image>();
  }

  auto& list = ui::Node(w, "Runs", content.id());
  // The first row is centred at -112 - 100 - 128 = -340, so its top edge meets the bottom of the
  // tab band at -212; each further row is 264 lower.
  for (int i = 0; i < BestRunsScreen::kRowsPerPage; ++i)
    BuildRow(w, screen, list.id(), i, -kHeader - kTabs - i * kRowStep - kRowHeight / 2);

  Text& empty = ui::Styled(w, "Empty", content.id(),
                           "No runs kept yet.\nYour ten best runs are kept here with their replays: play a run, "
                           "then watch it again or share it.",
                           ui::style::kBody);
  // Covers the area of the first rows, so it is meant for a list that shows none.
  Place(empty.object(), 0, -kHeader - kTabs - 160, kWidth - 40, 300, anchor::kTop);
  screen.empty = &empty;
  Text& status = ui::Styled(w, "Status", content.id(), "", ui::style::kCaption);
  Place(status.object(), 0, -kLine / 2, kWidth, kLine, anchor::kBottom);  // under the last row
  screen.status = &status;
  return root.id();
}

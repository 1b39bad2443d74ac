/*
 * Turns the dailyWords setting into per-letter records and builds the objects that show and
 * collect them: letter pickups, the daily word popup, the strip over a run and the pause panel's
 * part. The popup and the play scene each get a DailyChallengeManager, and both take their words
 * from one cached list. The builders only create objects and wire them into the managers and the
 * screen script; parts that depend on progress start hidden, for those to show. A pickup's
 * template name and the name stored with a word come from the same function, so the two match.
 */
#include "game/scenes/DailyWordSetup.h"

#include <string_view>

#include "engine/Engine.h"
#include "engine/core/Quote.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "game/missions/DailyChallengeManager.h"
#include "game/missions/DailyMissionPanelScript.h"
#include "game/missions/Timer.h"
#include "game/scenes/UiKit.h"
#include "game/settings/GameSettings.h"
#include "game/track/DestroyPowerUp.h"
#include "game/track/SetShaderOffsets.h"
#include "game/track/TrackTags.h"

using namespace eng;

namespace {

// ---- the letter pickups, world units
constexpr double kLetterScale = 1.6;               // the glyph mesh is 1.6 x 2.4; shown bigger
const Vec3 kLetterReach{2.2, 3.0, 1.2};            // trigger box, local units
// Lifts the box so that it spans y -0.2 to 2.8 in local units, instead of being half below the
// letter's origin.
const Vec3 kLetterReachCenter{0, 1.3, 0};
constexpr Color kLetterGlow = Color::Rgb(0xFFE08A);  // warm tint over the glyph's violet

// ---- the screens, reference px
constexpr float kScreenTile = 68;  // a letter picture on the daily word screen
constexpr float kStripTile = 56;   // a letter picture over a run
// A full row of eight must fit its 620 wide parent: 8 x 68 + 7 x 8 = 600 on the screens, 8 x 56 +
// 7 x 8 = 504 on the strip. Check these sums when changing a tile, the gap or kMaxDailyWordLength.
constexpr float kTileGap = 8;

// Expects letters already raised to capitals: "RUN" passes, "Run" does not. The length is counted
// in bytes, and any byte outside A-Z, such as those of an accented letter, fails the loop.
bool ValidWord(std::string_view w) {
  if (w.empty() || w.size() > static_cast<size_t>(kMaxDailyWordLength)) return false;
  for (char c : w)
    if (c < 'A' || c > 'Z') return false;
  return true;
}

// Fills parallel lists: index i means the same letter in each of them, so they must grow together.
// A repeated letter gets an entry of its own, with its own picked flag. For 'C' the entries are
// "Letter C", "letter_C_grey" and "letter_C_green". Nothing is checked here; the caller passes a
// usable word.
Words WordOf(std::string_view letters) {
  Words w;
  for (char c : letters) {
    w.Alphabets.push_back(c);
    w.CollectableAlphabets.emplace_back(LetterTemplateName(c));
    w.IsAlphabetPicked.push_back(false);
    w.GreyAlphabet.emplace_back(std::string("letter_") + c + "_grey");
    w.GreenAlphabet.emplace_back(std::string("letter_") + c + "_green");
  }
  return w;
}

const std::vector<Words>& ConfiguredWords() {
  // Built once per settings value: every showing of the screen makes a manager.
  static std::vector<std::string> source;
  static std::vector<Words> words;
  // The empty test covers the first call with an empty setting: source and the setting would then
  // compare equal, and the list would never be built. Because of the cache, warnings about bad
  // words are logged once per settings value and not at every showing.
  if (words.empty() || source != Settings().dailyWords) {
    source = Settings().dailyWords;
    words = MakeDailyWords(source);
  }
  return words;
}

// A row of letter pictures, hidden until a word is drawn on them.
std::vector<Ref<Image>> LetterRow(World& w, ObjectId row, float tile) {
  auto& layout = w.Get(row)->Add<LayoutGroup>(LayoutKind::Horizontal);
  layout.spacing = {kTileGap, 0};
  layout.childAlignment = {HAlign::Center, VAlign::Middle};
  std::vector<Ref<Image>> images;
  // Makes the full eight pictures whatever today's word is, since the word is not known here; a
  // shorter word leaves the rest hidden.
  for (int i = 0; i < kMaxDailyWordLength; ++i) {
    auto& o = ui::Panel(w, "Letter" + std::to_string(i), row, ui::palette::kText);
    o.Get<RectTransform>()->SetRect(0, 0, tile, tile);
    auto* image = o.Get<Image>();
    // The pictures are for looking at only and must not take presses meant for controls.
    image->raycastTarget = false;
    image->preserveAspect = true;
    images.emplace_back(image);
    o.SetActive(false);
  }
  return images;
}

// Adds a label with a Timer on the same object, so the Timer and the text it writes to live and
// hide together. The text stays empty until the Timer fills it. The box is 1.4 times the font size
// high: 56 gives 78.4.
Text& Countdown(World& w, ObjectId parent, float y, float size) {
  auto& text = ui::Label(w, "timerText", parent, "", size, ui::palette::kText, true);
  text.object().Get<RectTransform>()->SetRect(0, y, 560, size * 1.4f);
  text.object().Add<Timer>().timerText = &text;
  return text;
}

// The run's pause panel hands its letter pictures to the live manager each time it shows.
class PauseWordLink : public Component {
 public:
  std::vector<Ref<Image>> images;
  void Enabled() override {
    DailyChallengeManager* manager = DailyChallengeManager::Instance();
    if (!manager) return;
    // The pictures go in before the redraw, so that it already draws on this panel's row.
    manager->pauseImagesChanges = images;
    manager->RedrawLetters();
  }
};

}  // namespace

// Used both to register the pickups and to fill CollectableAlphabets; a change of format has to
// stay in this one place or words would name templates that do not exist.
std::string LetterTemplateName(char upper) { return std::string("Letter ") + upper; }

// Raises a copy of each entry before checking it, so the warning can still quote the entry as it
// was written. {"Run", "", "a-b"} gives the single word RUN and two warnings; order and duplicates
// are kept.
std::vector<Words> MakeDailyWords(const std::vector<std::string>& letters) {
  std::vector<Words> words;
  for (const std::string& given : letters) {
    std::string upper = given;
    for (char& c : upper)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!ValidWord(upper)) {
      Log::Warning("Daily word " + quote::Quoted(given) + " skipped: it needs 1 to " + std::to_string(kMaxDailyWordLength) +
                   " letters A-Z");
      continue;
    }
    words.push_back(WordOf(upper));
  }
  if (words.empty()) {
    Log::Warning("No usable daily word in the settings; the built-in list is used");
    // The built-in words go straight to WordOf, without raising or checking, so the defaults in
    // GameSettings must be 1 to 8 capital letters each.
    for (const std::string& w : GameSettings{}.dailyWords) words.push_back(WordOf(w));
  }
  return words;
}

void RegisterDailyWordTemplates(World& world) {
  for (char c = 'A'; c <= 'Z'; ++c) {
    // The letter is captured by value: the builder is kept by the registry and runs after the loop
    // variable is gone.
    world.templates().Register(LetterTemplateName(c), [c](World& w) {
      auto& letter = w.Create(LetterTemplateName(c));
      letter.SetTag(track::kLetterTag);
      letter.SetLocalScale(Vec3{kLetterScale, kLetterScale, kLetterScale});
      auto& reach = letter.Add<BoxCollider>();
      reach.isTrigger = true;
      reach.size = kLetterReach;
      reach.center = kLetterReachCenter;
      auto& look = letter.Add<MeshRenderer>();
      // Shares the "letter_C" stem with the grey and green pictures; the mesh is the name without
      // a suffix.
      look.mesh = std::string("letter_") + c;
      // Without a material library the letter is still built, just without this material and its
      // tint.
      if (MaterialLibrary* materials = MaterialLibrary::Find(w)) {
        look.material = materials->Get("LetterMaterial");
        look.material->SetColor(kLetterGlow);
      }
      look.object().Add<SetShaderOffsets>();
      // Like the power pickups: gone once the camera has passed it, so missed letters never pile up.
      w.Create("Despawn", letter.id()).Add<DestroyPowerUp>();
      return letter.id();
    });
  }
}

// Builds one popup whose root carries both the screen script and its own manager. The pieces are
// handed to whichever of the two controls them: the word and countdown to the manager, the reward,
// claim, lock and ticks to the script. Positions are relative to the card's centre, so its 1040
// height runs from +520 to -520.
ObjectId BuildDailyWordScreen(World& w) {
  auto& root = ui::Node(w, "DailyChallengePannel", {});
  auto& screen = root.Add<DailyMissionPanelScript>();
  screen.state = ScreenState::DailyWord;
  screen.isPopup = true;
  auto& manager = root.Add<DailyChallengeManager>();
  manager.AllWords = ConfiguredWords();
  const ObjectId id = root.id();

  ui::Panel(w, "Shade", id, ui::palette::kShade);
  // The menu under this popup keeps its small banners at the top and the bottom.
  constexpr float kCardHeight = 1040;  // fits between them on a 360x640 phone
  auto& area = ui::SafeArea(w, "SafeArea", id, ui::kSmallBannerDp, ui::kSmallBannerDp, kCardHeight);
  auto& card = ui::Panel(w, "Card", area.id(), ui::palette::kPanel, "card");
  card.Get<RectTransform>()->SetRect(0, 0, 640, kCardHeight);
  const ObjectId c = card.id();
  ui::Label(w, "Title", c, "Daily Word", 56, ui::palette::kText, true).object().Get<RectTransform>()->SetRect(0, 450, 620, 90);
  ui::Label(w, "Hint", c, "Find today's letters on your runs", 32, ui::palette::kSoftText)
      .object().Get<RectTransform>()->SetRect(0, 375, 620, 70);

  // The word, while letters are still to find.
  auto& letters = ui::Node(w, "dailyChallengePanel", c);
  letters.Get<RectTransform>()->SetRect(0, 268, 620, 110);
  manager.dailyChallengePanel = letters;
  manager.DailyChallengeText_Image = LetterRow(w, letters.id(), kScreenTile);

  // The countdown, once the word is complete.
  auto& timer = ui::Node(w, "timerPanel", c);
  // Takes the same place as the letters above, y = 268, because the countdown replaces the word;
  // hence it starts hidden.
  timer.Get<RectTransform>()->SetRect(0, 268, 620, 170);
  ui::Label(w, "Done", timer.id(), "Word complete! Next word in", 32, ui::palette::kGo, true)
      .object().Get<RectTransform>()->SetRect(0, 45, 620, 50);
  Countdown(w, timer.id(), -25, 56);
  manager.timerPanel = timer;
  timer.SetActive(false);

  // The reward of the next rung.
  auto& reward = ui::Panel(w, "RewardArea", c, ui::palette::kNight, "card");
  reward.Get<RectTransform>()->SetRect(0, 42, 560, 230);
  ui::Label(w, "RewardTitle", reward.id(), "Reward", 32, ui::palette::kSoftText, true)
      .object().Get<RectTransform>()->SetRect(0, 78, 520, 50);
  auto& coin = ui::Panel(w, "coinImage", reward.id(), ui::palette::kText, "coin");
  coin.Get<RectTransform>()->SetRect(-90, -20, 100, 100);
  screen.coinImage = coin;
  coin.SetActive(false);
  // Sits exactly where the coin does, so only one of the two pictures should be shown at a time.
  // Both start hidden.
  auto& vantrel = ui::Panel(w, "vantrelImage", reward.id(), ui::palette::kText, "vantrel");
  vantrel.Get<RectTransform>()->SetRect(-90, -20, 100, 100);
  screen.vantrelImage = vantrel;
  vantrel.SetActive(false);
  auto& amount = ui::Label(w, "rewardText", reward.id(), "", 64, ui::palette::kText, true);
  amount.object().Get<RectTransform>()->SetRect(70, -20, 220, 100);
  screen.rewardText = &amount;

  auto& claim =
      ui::MakeButton(w, "rewardBtn", c, "Claim", &screen, DailyMissionPanelScript::kRewardBtnClick, ui::palette::kGo);
  claim.object().Get<RectTransform>()->SetRect(0, -165, 400, 110);
  screen.rewardBtn = claim.object();
  // Drawn over the claim control and taking its presses until the word is complete.
  auto& lock = ui::Panel(w, "lockbtn", c, ui::palette::kMuted, "button");
  // Larger than the 400 x 110 claim control by 10 at each side and 5 above and below, so no edge
  // of it stays pressable under the lock.
  lock.Get<RectTransform>()->SetRect(0, -165, 420, 120);
  ui::Panel(w, "LockIcon", lock.id(), ui::palette::kText, "lock").Get<RectTransform>()->SetRect(-160, 0, 64, 64);
  ui::Label(w, "LockText", lock.id(), "Find every letter to unlock", 32, ui::palette::kText)
      .object().Get<RectTransform>()->SetRect(35, 0, 340, 100);
  screen.lockbtn = lock;
  lock.SetActive(false);

  // The ladder: one cell per rung with its reward, ticked once climbed.
  auto& ladder = ui::Node(w, "Ladder", c);
  ladder.Get<RectTransform>()->SetRect(0, -308, 620, 120);
  auto& row = ladder.Add<LayoutGroup>(LayoutKind::Horizontal);
  row.spacing = {2, 0};
  row.childAlignment = {HAlign::Center, VAlign::Middle};
  // Seven cells of 86 with gaps of 2 take 614 of the ladder's 620, so a wider cell or another rung
  // needs a new layout.
  for (int rung = 1; rung <= 7; ++rung) {
    const DailyReward* r = DailyMissionPanelScript::RewardForRung(rung);
    auto& cell = ui::Panel(w, "Rung" + std::to_string(rung), ladder.id(), ui::palette::kNight, "card");
    cell.Get<RectTransform>()->SetRect(0, 0, 86, 110);
    ui::Panel(w, "Icon", cell.id(), ui::palette::kText, r->vantrel ? "vantrel" : "coin")
        .Get<RectTransform>()->SetRect(0, 22, 44, 44);
    ui::Label(w, "Amount", cell.id(), r->text, 32, ui::palette::kText).object().Get<RectTransform>()->SetRect(0, -30, 86, 36);
    // Rungs count from 1 but ticks from 0: rung 3 gets "doneTick2", which is also index 2 in
    // screen.doneTick. The tick is built after the icon and is larger (56 against 44), so it
    // covers it.
    auto& tick = ui::Panel(w, "doneTick" + std::to_string(rung - 1), cell.id(), ui::palette::kGo, "tick");
    tick.Get<RectTransform>()->SetRect(0, 22, 56, 56);
    screen.doneTick.emplace_back(tick);
    tick.SetActive(false);
  }

  auto& close = ui::MakeButton(w, DailyMissionPanelScript::kCloseDailyChallengeBtn, c, "Close", &screen,
                               DailyMissionPanelScript::kCloseDailyChallengeBtn);
  close.object().Get<RectTransform>()->SetRect(0, -448, 320, 100);
  return id;
}

void BuildDailyWord(World& w) {
  // Its own canvas, drawn below the screens, so popups over a run cover the strip.
  auto& canvasObj = w.Create("DailyWordCanvas");
  canvasObj.SetTag("DailyWordCanvas");  // the screens go under the canvas tagged "Canvas"
  canvasObj.Add<Canvas>().sortOrder = -1;

  auto& managerObj = w.Create("DailyChallengeManager");
  auto& manager = managerObj.Add<DailyChallengeManager>();
  manager.AllWords = ConfiguredWords();
  // Set only on this manager; the popup's manager keeps the default.
  manager.followsRun = true;

  auto& strip = ui::Node(w, "dailyChallengePanel", canvasObj.id());
  strip.Get<RectTransform>()->SetRect(0, -200, 620, kStripTile + 12, {0.5f, 1.0f});
  manager.dailyChallengePanel = strip;
  manager.DailyChallengeText_Image = LetterRow(w, strip.id(), kStripTile);
  strip.SetActive(false);
}

PauseDailyWord BuildPauseDailyWord(World& w, ObjectId pausePanel) {
  PauseDailyWord parts;
  auto& word = ui::Node(w, "wordPannel", pausePanel);
  word.Get<RectTransform>()->SetRect(0, 300, 620, 150);
  ui::Label(w, "WordTitle", word.id(), "Today's word", 32, ui::palette::kSoftText, true)
      .object().Get<RectTransform>()->SetRect(0, 50, 620, 46);
  auto& row = ui::Node(w, "Letters", word.id());
  row.Get<RectTransform>()->SetRect(0, -20, 620, kScreenTile + 8);
  // The link sits on the word panel itself, so showing that panel is what hands over the pictures
  // and redraws them.
  word.Add<PauseWordLink>().images = LetterRow(w, row.id(), kScreenTile);
  word.SetActive(false);
  parts.wordPanel = word.id();

  auto& timer = ui::Node(w, "pauseTimer", pausePanel);
  // Same rectangle as the word panel, so the two would overlap if both were shown.
  timer.Get<RectTransform>()->SetRect(0, 300, 620, 150);
  ui::Label(w, "TimerTitle", timer.id(), "Word complete! Next word in", 32, ui::palette::kGo, true)
      .object().Get<RectTransform>()->SetRect(0, 45, 620, 46);
  Countdown(w, timer.id(), -20, 52);
  timer.SetActive(false);
  // The caller gets ids and decides which panel to show; nothing here looks at whether the word is
  // complete.
  parts.pauseTimer = timer.id();
  return parts;
}

/*
 * Passes a shared run between the web page and the game session through small JavaScript
 * functions. FromPage moves the link from the page's fragment into the shell options and keeps its
 * seed, which Refused and Opened later hand to the page's cards, so it has to run before them.
 * Opened sets the watching flag that the JSON fields and WatchedGhost go by.
 */
#include "platform/web/WebSharedRun.h"

#include <emscripten.h>

#include <charconv>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"
#include "game/ghost/GhostRunner.h"
#include "game/ghost/PositionRecorder.h"
#include "platform/session/GameSession.h"
#include "platform/session/ReplayLink.h"

namespace platform::web {
namespace {

// The buffer comes from _malloc, one byte longer than the UTF-8 text for its terminator, and the
// caller frees it.
EM_JS(char*, vd_fragment, (), {
  var s = window.location.hash || "";
  var n = lengthBytesUTF8(s) + 1;
  var buf = _malloc(n);
  stringToUTF8(s, buf, n);
  return buf;
});

// The page's cards (index.html); the seed as text, empty when unknown. The watching bar answers
// its height in the canvas's pixels.
EM_JS(int, vd_show_watching, (const char* seed),
      { return window["vdWatching"] ? window["vdWatching"](UTF8ToString(seed)) : 0; });
EM_JS(void, vd_show_refused, (const char* sentence, const char* seed), {
  if (window["vdRefused"]) window["vdRefused"](UTF8ToString(sentence), UTF8ToString(seed));
});

// The watched run's ghost, left by "Play this track" in this tab's sessionStorage as "SEED:TRACK"
// and taken once; "" for none.
EM_JS(char*, vd_take_left_ghost, (), {
  var s = "";
  try {
    // Reaching for the storage can itself throw where the browser blocks it; the text then stays
    // empty.
    var store = window["sessionStorage"];
    s = store.getItem("vantrelGhost") || "";
    store.removeItem("vantrelGhost");
  } catch (e) {
  }
  var n = lengthBytesUTF8(s) + 1;
  var buf = _malloc(n);
  stringToUTF8(s, buf, n);
  return buf;
});

// The page's own (index.html).
EM_JS(int, vd_watch_run, (const char* payload, double fromFrame), {
  return window["vdWatchRun"] ? window["vdWatchRun"](UTF8ToString(payload), fromFrame) : 0;
});
EM_JS(void, vd_leave_watching, (), {
  if (window["vdLeaveWatching"]) window["vdLeaveWatching"]();
});

constexpr std::string_view kFromKey = "&from=";  // after a kept run's payload: frames to skip

}  // namespace

void WebSharedRun::FromPage(ShellOptions& options) {
  char* raw = vd_fragment();
  std::string fragment(raw);
  std::free(raw);
  if (fragment.rfind("#" + std::string(ReplayLink::kFragmentKey), 0) != 0) return;
  if (const size_t from = fragment.find(kFromKey); from != std::string::npos) {
    int64_t frames = 0;
    const std::string digits = fragment.substr(from + kFromKey.size());
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), frames);
    // Only a whole positive number counts: "120" skips 120 frames, while "12x", "0" or a number
    // too big for int64_t leaves the option as it was.
    if (ec == std::errc() && end == digits.data() + digits.size() && frames > 0) options.watchFromFrame = frames;
    // Cut even after a bad number, so neither the parser nor the options see it.
    fragment.erase(from);
  }
  options.replayLink = fragment;
  std::string error;
  // A link that fails to parse stays in the options; only the seed is left unset, and the cards
  // then get "".
  if (const std::optional<Replay> r = ReplayLink::Parse(fragment, error)) seed_ = r->seed;
}

void WebSharedRun::Refused(const std::string& why, ShellOptions& options) {
  options.replayLink.clear();
  // "--replay-link: SENTENCE\n": the sentence is for the player.
  std::string sentence = why.substr(0, why.find('\n'));
  // Only the first ": " ends the option's name; later ones belong to the sentence.
  if (const size_t colon = sentence.find(": "); colon != std::string::npos) sentence.erase(0, colon + 2);
  eng::Log::Warning("Shared run refused: " + sentence);
  // The temporary string behind c_str() lives until the whole call ends, so the pointer is good
  // while the page copies it.
  vd_show_refused(sentence.c_str(), seed_ ? std::to_string(*seed_).c_str() : "");
}

void WebSharedRun::Opened(GameSession& session) {
  watching_ = session.replaying();
  if (!watching_) return;
  // The bar lies over the bottom edge: the run's prompts there move up above it.
  const int barHeight = vd_show_watching(seed_ ? std::to_string(*seed_).c_str() : "");
  session.world().ui().SetBottomInset(static_cast<float>(barHeight));
}

void WebSharedRun::SetSpeed(int speed) {
  if (speed == 1 || speed == 2 || speed == 4) speed_ = speed;
}

void WebSharedRun::AppendJsonFields(std::string& out) const {
  out += watching_ ? ",\"watching\":true" : ",\"watching\":false";
  // Through int, because to_string of a double would write 2.000000.
  out += ",\"speed\":" + std::to_string(static_cast<int>(speed_));
}

bool WebSharedRun::WatchKept(const std::string& payload, int64_t fromFrame, std::string& error) {
  // The page takes the frame as a JavaScript number, exact for whole numbers up to 2^53.
  if (vd_watch_run(payload.c_str(), static_cast<double>(fromFrame))) return true;
  error = "the page cannot open the run";
  return false;
}

void WebSharedRun::Leave() { vd_leave_watching(); }

std::string WebSharedRun::LinkOf(const GameSession& session, const std::string& pageUrl) {
  std::string error;
  std::string link = session.ShareLink(pageUrl, error);
  // An empty link is worth a warning only while recording; without a recording it is the expected
  // answer.
  if (link.empty() && session.recording()) eng::Log::Warning("This session cannot be shared: " + error);
  return link;
}

}  // namespace platform::web

namespace platform::web {

std::string WebSharedRun::WatchedGhost(GameSession& session) const {
  return watching_ ? PositionRecorder::FirstRunTrack(session.world()) : std::string();
}

void WebSharedRun::RaceLeftGhost(GameSession& session, const ShellOptions& options) {
  // Taking removes the entry, so a ghost for another seed is dropped as well.
  char* raw = vd_take_left_ghost();
  const std::string left(raw);
  std::free(raw);
  const size_t colon = left.find(':');
  // With seed 42, "42:TRACK" passes on "TRACK"; "421:TRACK" is ignored, since the whole text
  // before the colon must match.
  if (colon == std::string::npos || !options.seed || left.compare(0, colon, std::to_string(*options.seed)) != 0) return;
  GhostRunner::OfferTrack(session.world(), left.substr(colon + 1));
}

}  // namespace platform::web

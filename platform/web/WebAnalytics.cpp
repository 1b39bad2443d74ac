/*
 * Turns each game event into one line of text, offers it to the beacon address if there is one,
 * then rewrites the whole stored list in localStorage. The three Event overloads differ only in
 * the line they build, and all end in Keep.
 */
#include "platform/web/WebAnalytics.h"

#include <emscripten.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "platform/core/EventLine.h"
#include "platform/web/LocalStorage.h"

namespace platform::web {
namespace {

// The stored lines (malloc'd), and the page's reader of them, installed once.
EM_JS(char*, vd_analytics_open, (const char* key), {
  var k = UTF8ToString(key);
  var text = "";
  try { text = localStorage.getItem(k) || ""; } catch (e) {}
  var hooks = window["vantrelDash"] = window["vantrelDash"] || {};
  hooks["analytics"] = function () {
    var out = [];
    try {
      (localStorage.getItem(k) || "").split("\n").forEach(function (l) {
        // Each line is parsed on its own, so a damaged one is dropped and the rest still reach the
        // page.
        if (l) try { out.push(JSON.parse(l)); } catch (e) {}
      });
    } catch (e) {}
    return out;
  };
  var n = lengthBytesUTF8(text) + 1;
  var buf = _malloc(n);
  stringToUTF8(text, buf, n);
  return buf;
});


// 1 means the browser has queued the post, not that it arrived.
EM_JS(int, vd_analytics_beacon, (const char* url, const char* line), {
  try { return navigator["sendBeacon"](UTF8ToString(url), UTF8ToString(line)) ? 1 : 0; } catch (e) { return 0; }
});

}  // namespace

// The ring takes in the stored lines before any event comes, because Keep overwrites the stored
// text with the ring's. The script allocates the buffer with malloc, so it is freed here.
WebAnalytics::WebAnalytics(const eng::Clock& clock, size_t keep, std::string beaconUrl)
    : clock_(clock), ring_(keep), beaconUrl_(std::move(beaconUrl)) {
  char* stored = vd_analytics_open(kKey);
  ring_.Load(stored);
  std::free(stored);
}

bool WebAnalytics::Keep(const std::string& line, std::string& error) {
  // A refused beacon is only logged; the result tells of storage alone.
  if (!beaconUrl_.empty() && !vd_analytics_beacon(beaconUrl_.c_str(), line.c_str()))
    eng::Log::Warning("Analytics: the browser did not queue the event for " + beaconUrl_ + "; it stays in the page's list");
  ring_.Push(line);
  if (StoreText(kKey, ring_.Text().c_str())) return true;
  error = "the browser refused to store analytics (storage full or blocked)";
  return false;
}

bool WebAnalytics::Event(std::string_view name, std::string& error) {
  return Keep(EventLine::Text(clock_.UtcSeconds(), name), error);
}

bool WebAnalytics::Event(std::string_view name, std::string_view param, std::string_view value, std::string& error) {
  return Keep(EventLine::Text(clock_.UtcSeconds(), name, param, value), error);
}

bool WebAnalytics::Event(std::string_view name, std::string_view param, int64_t value, std::string& error) {
  return Keep(EventLine::Text(clock_.UtcSeconds(), name, param, value), error);
}

}  // namespace platform::web

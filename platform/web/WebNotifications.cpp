/*
 * Keeps pending reminders as a JSON list in localStorage, with a browser timer for each while the
 * page is open. The constructor installs the script side and re-arms what an earlier visit left.
 * It has to run before Schedule or Cancel, since both work through the Module.vdNotes object it
 * creates.
 */
#include "platform/web/WebNotifications.h"

#include <emscripten.h>

namespace platform::web {
namespace {

// The pending list, its timers and the page's reader; installed once.
EM_JS(void, vd_notes_open, (const char* key), {
  var k = UTF8ToString(key);
  function load() {
    try { var l = JSON.parse(localStorage.getItem(k) || "[]"); return Array.isArray(l) ? l : []; } catch (e) { return []; }
  }
  function save(l) { try { localStorage.setItem(k, JSON.stringify(l)); return true; } catch (e) { return false; } }
  var timers = {};
  var api = Module.vdNotes = { load: load, save: save, timers: timers };
  function show(n) {
    if (typeof Notification === "undefined" || Notification["permission"] !== "granted") return;
    var opts = { "body": n["message"], "tag": "vantrel-dash-" + n["id"], "icon": "icon-192.png" };
    // Phones show notifications only through the service worker.
    var sw = navigator["serviceWorker"];
    // Without a registered worker the "ready" promise never settles, so it is waited on only when
    // a worker already controls the page.
    if (sw && sw["controller"])
      sw["ready"].then(function (r) { r["showNotification"](n["title"], opts); }).catch(function () {});
    else try { new Notification(n["title"], opts); } catch (e) {}
  }
  api.arm = function (n) {
    var id = n["id"], due = n["due"];
    // Clearing first keeps one timer for an id, however often it is armed.
    clearTimeout(timers[id]);
    // A timer holds at most about 24 days: a later one wakes early and waits again.
    timers[id] = setTimeout(function () {
      // A reminder 30 days off (2,592,000,000 ms) is capped at 2,147,483,647 ms, wakes after about
      // 24.9 days and is armed again for the rest.
      if (Date.now() < due) return api.arm(n);
      delete timers[id];
      var l = load();
      // The list is read afresh because another tab shares it: an entry since removed, or
      // rescheduled to another due time, is not shown by this timer.
      if (!l.some(function (m) { return m["id"] === id && m["due"] === due; })) return;
      save(l.filter(function (m) { return m["id"] !== id; }));
      show(n);
    }, Math.max(0, Math.min(due - Date.now(), 2147483647)));
  };
  var pending = load();
  pending.forEach(api.arm);
  // A returning player may be asked, once and on a tap, whether reminders may show.
  var asked = "vantrel-dash.notifications-asked";
  try {
    if (pending.length && typeof Notification !== "undefined" && Notification["permission"] === "default" &&
        !localStorage.getItem(asked)) {
      var ask = function () {
        // The last argument must match the one given when adding, or the listener would stay and
        // ask on each tap.
        window.removeEventListener("pointerup", ask, true);
        try { localStorage.setItem(asked, "1"); } catch (e) {}
        try { Notification["requestPermission"](); } catch (e) {}
      };
      window.addEventListener("pointerup", ask, true);
    }
  } catch (e) {}
  var hooks = window["vantrelDash"] = window["vantrelDash"] || {};
  hooks["notifications"] = load;
});

// An entry with the same id is replaced. The timer is armed only after the save, so when storage
// refuses, the earlier entry and its timer stay as they were.
EM_JS(int, vd_notes_schedule, (int id, const char* title, const char* message, double due), {
  var api = Module.vdNotes;
  // Quoted names: the stored list is read by the page's hooks and by later builds.
  var n = { "id": id, "title": UTF8ToString(title), "message": UTF8ToString(message), "due": due };
  var l = api.load().filter(function (m) { return m["id"] !== id; });
  l.push(n);
  l.sort(function (a, b) { return a["due"] - b["due"]; });
  if (!api.save(l)) return 0;
  api.arm(n);
  return 1;
});

EM_JS(int, vd_notes_cancel, (int id), {
  var api = Module.vdNotes;
  clearTimeout(api.timers[id]);
  delete api.timers[id];
  return api.save(api.load().filter(function (m) { return m["id"] !== id; })) ? 1 : 0;
});

constexpr const char* kStorageRefused = "the browser refused to store notifications (storage full or blocked)";

}  // namespace

WebNotifications::WebNotifications(const eng::Clock& clock) : clock_(clock) { vd_notes_open(kKey); }

bool WebNotifications::Schedule(const eng::LocalNotification& n, std::string& error) {
  // The clock counts seconds and the script milliseconds: at 1,000 s a delay of 60 gives
  // 1,060,000. A double holds today's millisecond times exactly, where a 32-bit int would
  // overflow.
  const double due = (static_cast<double>(clock_.UtcSeconds()) + static_cast<double>(n.delaySeconds)) * 1000.0;
  if (vd_notes_schedule(n.id, n.title.c_str(), n.message.c_str(), due)) return true;
  error = kStorageRefused;
  return false;
}

bool WebNotifications::Cancel(int id, std::string& error) {
  if (vd_notes_cancel(id)) return true;
  error = kStorageRefused;
  return false;
}

}  // namespace platform::web

#include "platform/web/WebPrefsBackend.h"

#include <emscripten.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Quote.h"
#include "platform/web/LocalStorage.h"

namespace platform::web {
namespace {

// Every entry under the prefix as "key\0value\0" pairs after a "skipped\0first skipped name\0"
// head; a browser without storage gives none. The bare prefix, and a name or value holding a NUL
// or half a UTF-16 pair (no C string can carry either), are skipped and counted, so no other
// entry can stop the ones after it being read.
EM_JS(char*, vd_storage_load_all, (const char* prefix), {
  var p = UTF8ToString(prefix);
  var out = "", skipped = 0, first = "";
  var clean = function(s) {
    if (s.indexOf("\u0000") >= 0) return false;
    try { encodeURIComponent(s); return true; } catch (e) { return false; }
  };
  try {
    for (var i = 0; i < localStorage.length; i++) {
      var k = localStorage.key(i);
      if (!k || k.indexOf(p) !== 0) continue;
      var name = k.substring(p.length), v = localStorage.getItem(k);
      if (name.length > 0 && v !== null && clean(name) && clean(v)) {
        out += name + "\u0000" + v + "\u0000";
      } else {
        for (var j = 0; !skipped && j < k.length; j++) {  // shown without what it cannot carry
          var c = k.charCodeAt(j);
          first += c === 0 ? "\\0" : c >= 0xd800 && c <= 0xdfff ? "?" : k.charAt(j);
        }
        skipped++;
      }
    }
  } catch (e) {}
  out = skipped + "\u0000" + first + "\u0000" + out;
  var n = lengthBytesUTF8(out) + 1;
  var buf = _malloc(n);
  stringToUTF8(out, buf, n);
  return buf;
});

// Whether the page may write its storage now (a private window or a full quota may refuse).
EM_JS(int, vd_storage_usable, (const char* prefix), {
  try {
    var k = UTF8ToString(prefix) + "\u0001probe";
    localStorage.setItem(k, "1");
    localStorage.removeItem(k);
    return 1;
  } catch (e) { return 0; }
});

EM_JS(void, vd_storage_remove, (const char* key), {
  try { localStorage.removeItem(UTF8ToString(key)); } catch (e) {}
});

// Entries outside the prefix survive: "vantrel-dash.analytics" has a dot where the prefix has a
// slash.
EM_JS(void, vd_storage_clear, (const char* prefix), {
  try {
    var p = UTF8ToString(prefix);
    // Names are gathered before anything is removed, because removing during the walk would shift
    // the indexes and skip entries.
    var keys = [];
    for (var i = 0; i < localStorage.length; i++) { var k = localStorage.key(i); if (k && k.indexOf(p) === 0) keys.push(k); }
    keys.forEach(function(k) { localStorage.removeItem(k); });
  } catch (e) {}
});

}  // namespace

void WebPrefsBackend::Encode(const eng::PrefValue& v, std::string& out) {
  char buf[32];
  switch (v.type) {
    case eng::PrefValue::Type::Int: std::snprintf(buf, sizeof buf, "i%d", static_cast<int>(v.i)); break;
    // %.9g round-trips a float exactly.
    case eng::PrefValue::Type::Float: std::snprintf(buf, sizeof buf, "f%.9g", static_cast<double>(v.f)); break;
    // Strings can be longer than buf, so they go straight to out; the longest int, "i-2147483648",
    // needs only 13 bytes with its end.
    case eng::PrefValue::Type::String:
      out.assign(1, 's');
      out.append(v.s);
      return;
  }
  out.assign(buf);
}

bool WebPrefsBackend::Decode(const std::string& text, eng::PrefValue& out) {
  // Besides lacking a type letter, empty text would make substr(1) throw.
  if (text.empty()) return false;
  const std::string body = text.substr(1);
  char* end = nullptr;
  switch (text[0]) {
    case 'i': {
      const long long v = std::strtoll(body.c_str(), &end, 10);
      // "i42x" stops at the x and is refused, and so is a bare "i". Numbers too big for long long
      // come back as its limits, which the range test also refuses.
      if (body.empty() || *end != '\0' || v < INT32_MIN || v > INT32_MAX) return false;
      out = eng::PrefValue::Int(static_cast<int32_t>(v));
      return true;
    }
    case 'f': {
      const float v = std::strtof(body.c_str(), &end);
      // strtof accepts "inf" and "nan" and turns overflow into infinity, so finiteness is tested
      // separately.
      if (body.empty() || *end != '\0' || !std::isfinite(v)) return false;
      out = eng::PrefValue::Float(v);
      return true;
    }
    case 's': out = eng::PrefValue::String(body); return true;
    default: return false;
  }
}

std::map<std::string, eng::PrefValue> WebPrefsBackend::LoadAll() {
  std::map<std::string, eng::PrefValue> out;
  char* all = vd_storage_load_all(kPrefix);
  const char* p = all;
  const long skippedByPage = std::strtol(p, nullptr, 10);
  p += std::strlen(p) + 1;
  std::string firstSkipped = p;
  p += firstSkipped.size() + 1;
  long skipped = skippedByPage;
  while (*p) {  // names are never empty: the page skipped the bare prefix
    const std::string key = p;
    p += key.size() + 1;
    const std::string value = p;
    p += value.size() + 1;
    eng::PrefValue v;
    if (Decode(value, v)) {
      out[key] = v;
    } else if (skipped++ == 0) {
      firstSkipped = kPrefix + key;
    }
  }
  std::free(all);
  writable_ = vd_storage_usable(kPrefix) != 0;
  if (!writable_) eng::Log::Warning("Save data: this browser does not let the page store anything; progress will not be kept");
  // One line however many: a page full of damaged entries must not flood the console.
  if (skipped > 0)
    eng::Log::Warning("Save data: " + std::to_string(skipped) + " entr" + (skipped == 1 ? "y" : "ies") +
                      " could not be read and " + (skipped == 1 ? "was" : "were") + " left out (the first: " +
                      eng::quote::Quoted(firstSkipped) + "); every other entry was read");
  return out;
}

// The pointer is into name_, so it holds only until the next call.
const char* WebPrefsBackend::EntryName(const std::string& key) {
  name_.assign(kPrefix);
  name_.append(key);
  return name_.c_str();
}

void WebPrefsBackend::Write(const std::string& key, const eng::PrefValue& value) {
  if (moved_) return;
  Encode(value, text_);
  if (!StoreText(EntryName(key), text_.c_str()) && !refusedTold_) {
    refusedTold_ = true;  // once: a full quota refuses every write after
    eng::Log::Warning("Save data: the browser refused to store " + eng::quote::Quoted(key) + " (storage full or blocked)");
  }
}

void WebPrefsBackend::Erase(const std::string& key) {
  if (!moved_) vd_storage_remove(EntryName(key));
}
void WebPrefsBackend::EraseAll() {
  if (!moved_) vd_storage_clear(kPrefix);
}

}  // namespace platform::web

/*
 * Stores each preference as its own localStorage entry, a type letter followed by the value as
 * text. LoadAll fetches the entries in one buffer and decodes them one by one, so an unreadable
 * entry costs only itself. Write and Erase build the entry's name in the shared name_ buffer, and
 * failed writes are logged, not returned to the caller.
 */
#include "platform/web/WebPrefsBackend.h"

#include <emscripten.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "platform/web/LocalStorage.h"

namespace platform::web {
namespace {

// Every entry under the prefix as "key\0value\0" pairs; a browser without storage gives none.
EM_JS(char*, vd_storage_load_all, (const char* prefix), {
  var p = UTF8ToString(prefix);
  var out = "";
  try {
    for (var i = 0; i < localStorage.length; i++) {
      var k = localStorage.key(i);
      if (k && k.indexOf(p) === 0) out += k.substring(p.length) + "\u0000" + localStorage.getItem(k) + "\u0000";
    }
  } catch (e) {}
  var n = lengthBytesUTF8(out) + 1;
  var buf = _malloc(n);
  stringToUTF8(out, buf, n);
  return buf;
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
  // The buffer's closing zero follows the last pair and reads as an empty key, which ends the
  // loop.
  while (*p) {
    const std::string key = p;
    p += key.size() + 1;
    const std::string value = p;
    p += value.size() + 1;
    eng::PrefValue v;
    if (Decode(value, v)) out[key] = v;
    else eng::Log::Warning("Save data: '" + key + "' could not be read and was left out");
  }
  std::free(all);
  return out;
}

// The pointer is into name_, so it holds only until the next call.
const char* WebPrefsBackend::EntryName(const std::string& key) {
  name_.assign(kPrefix);
  name_.append(key);
  return name_.c_str();
}

void WebPrefsBackend::Write(const std::string& key, const eng::PrefValue& value) {
  Encode(value, text_);
  if (!StoreText(EntryName(key), text_.c_str()))
    eng::Log::Warning("Save data: the browser refused to store '" + key + "' (storage full or blocked)");
}

void WebPrefsBackend::Erase(const std::string& key) { vd_storage_remove(EntryName(key)); }
void WebPrefsBackend::EraseAll() { vd_storage_clear(kPrefix); }

}  // namespace platform::web

/*
 * Splits a query string at '&', sets the shell options it recognises and collects the other
 * non-empty parts in `ignored`, including known keys with unusable values.
 */
#include "platform/web/QueryOptions.h"

#include <cstdlib>

namespace platform::web {

QueryOptions ParseQuery(std::string_view query) {
  QueryOptions out;
  size_t i = 0;
  while (i <= query.size()) {
    size_t end = query.find('&', i);
    if (end == std::string_view::npos) end = query.size();
    const std::string_view part = query.substr(i, end - i);
    // Moving past `end` even on the last part is what ends the loop: for "seed=7" `end` is 6 and i
    // becomes 7, beyond the size.
    i = end + 1;
    if (part.empty()) continue;
    const size_t eq = part.find('=');
    const std::string_view key = part.substr(0, eq);
    const std::string_view value = eq == std::string_view::npos ? std::string_view() : part.substr(eq + 1);
    bool ok = true;
    if (key == "seed") {
      const std::string v(value);
      char* stop = nullptr;
      // The minus sign is refused by hand because strtoull accepts it and wraps the value. `stop`
      // must reach the terminator, so "12x" is ignored.
      const unsigned long long seed = v.empty() || v[0] == '-' ? 0 : std::strtoull(v.c_str(), &stop, 10);
      ok = !v.empty() && v[0] != '-' && stop && *stop == '\0';
      if (ok) out.shell.seed = seed;
    } else if (key == "quick-start" && (value.empty() || value == "1" || value == "true")) {
      out.shell.quickStart = true;
    } else if (key == "ads" && (value == "fill" || value == "nofill" || value == "slow")) {
      out.shell.adsFill = std::string(value);  // the test ad network's fill, as the command line's --ads
    } else if (key == "autopilot" && (value.empty() || value == "1" || value == "true")) {
      out.shell.autopilot = true;
    } else {
      ok = false;
    }
    if (!ok) out.ignored.emplace_back(part);
  }
  return out;
}

}  // namespace platform::web

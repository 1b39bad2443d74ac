/*
 * Interns text in one shared table: a known string yields its existing id, a new one is appended
 * and its index becomes the id that str() looks up.
 */
#include "engine/core/Name.h"

#include <deque>
#include <unordered_map>

namespace eng {
namespace {
struct NameTable {
  std::deque<std::string> texts{std::string()};  // deque: references stay valid as it grows
  std::unordered_map<std::string_view, uint32_t> ids;
};
NameTable& Table() {
  static NameTable table;
  return table;
}
}  // namespace

Name::Name(std::string_view text) {
  if (text.empty()) return;
  auto& t = Table();
  auto it = t.ids.find(text);
  if (it != t.ids.end()) {
    id_ = it->second;
    return;
  }
  id_ = static_cast<uint32_t>(t.texts.size());
  t.texts.emplace_back(text);
  // The key views the stored copy, because the caller's text may not outlive this call.
  t.ids.emplace(std::string_view(t.texts.back()), id_);
}

const std::string& Name::str() const { return Table().texts[id_]; }

}  // namespace eng

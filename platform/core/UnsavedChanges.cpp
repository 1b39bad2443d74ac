/*
 * Turns a list of preference changes into a small text file and back. Write builds the whole text
 * in memory and puts it in place through a temporary file and a rename. Read goes line by line and
 * gives up at the first line it cannot accept, so a caller gets the full list or nothing. Both
 * sides must agree on the header, the row words and the escaping, which keeps a tab or newline
 * inside a key from being taken for a separator.
 */
#include "platform/core/UnsavedChanges.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/Quote.h"
#include "platform/core/PrefValueText.h"
#include "platform/core/RegularFile.h"

namespace platform {
namespace {

// Read compares the whole first row with this, so changing it, the number included, makes files
// already written unreadable.
constexpr const char* kHeader = "vantrel-dash unsaved 1";

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The inverse of eng::quote::Escape; false for a stray backslash.
bool Unescape(const std::string& text, std::string& out) {
  out.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i >= text.size()) return false;
    switch (text[i]) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 'x': {
        // Both digits must be there. For \x41, i is 1 on the x and i + 2 is 3, below the size of
        // 4, so hi is 4, lo is 1 and the character 65 is added. Text cut short leaves hi at -1,
        // which makes lo -1 without reading on.
        const int hi = i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
        const int lo = hi >= 0 ? HexDigit(text[i + 2]) : -1;
        if (lo < 0) return false;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
        break;
      }
      default: return false;
    }
  }
  return true;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  size_t at = 0;
  for (size_t tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1) fields.push_back(line.substr(at, tab - at));
  // Runs even for an empty line, so there is at least one field and Read can look at f[0]
  // unchecked. Empty fields are kept: "erase" and a tab give two.
  fields.push_back(line.substr(at));
  return fields;
}

std::optional<eng::PrefValue::Type> TypeNamed(const std::string& word) {
  for (auto t : {eng::PrefValue::Type::Int, eng::PrefValue::Type::Float, eng::PrefValue::Type::String})
    if (word == eng::PrefValue::TypeName(t)) return t;
  return std::nullopt;
}

// write may take fewer bytes than asked, so the loop carries on from what is done.
bool WriteAll(int fd, const std::string& text) {
  for (size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // Zero counts as failure too; without that the loop could spin with no progress.
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::string UnsavedChanges::PathFor(const std::string& savePath) { return savePath + ".unsaved"; }

bool UnsavedChanges::Write(const std::string& path, const std::vector<Change>& changes, std::string& reason) {
  std::string text = std::string(kHeader) + "\n";
  for (const Change& c : changes) {
    switch (c.kind) {
      case Change::Kind::Set:
        text += "set\t" + eng::quote::Escape(c.key) + "\t" + eng::PrefValue::TypeName(c.value.type) + "\t" +
                eng::quote::Escape(FormatPrefValue(c.value)) + "\n";
        break;
      case Change::Kind::Erase: text += "erase\t" + eng::quote::Escape(c.key) + "\n"; break;
      case Change::Kind::EraseAll: text += "erase-all\n"; break;
    }
  }
  const std::string temp = path + ".tmp";
  // O_TRUNC drops a leftover from an earlier attempt, and O_NOFOLLOW makes the open fail if the
  // temporary name is a symbolic link.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    reason = std::strerror(errno);
    return false;
  }
  // Synced before the rename, so the final name is not given to data that has yet to reach the
  // disk.
  const bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
  // Saved at once, because close may change errno.
  const int why = errno;
  ::close(fd);
  // The rename swaps the file in one step; until then the old one at path is untouched.
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    reason = std::strerror(ok ? errno : why);
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

std::optional<std::vector<UnsavedChanges::Change>> UnsavedChanges::Read(const std::string& path, std::string& reason) {
  std::string text;
  if (!ReadRegularFile(path, kMaxFileBytes, text, reason)) return std::nullopt;
  std::vector<Change> changes;
  size_t at = 0;
  for (int line = 1; at < text.size(); ++line) {
    size_t end = text.find('\n', at);
    // A last line without a newline is still read; at then lands one past the size, which ends the
    // loop.
    if (end == std::string::npos) end = text.size();
    const std::string row = text.substr(at, end - at);
    at = end + 1;
    auto bad = [&](const std::string& why) {
      reason = "line " + std::to_string(line) + ": " + why;
      return std::nullopt;
    };
    if (line == 1) {
      if (row != kHeader) return bad("not a file of unsaved changes");
      continue;
    }
    const std::vector<std::string> f = Fields(row);
    Change c;
    // The field count is part of the match, so a row with one tab too many falls through to
    // "unknown line".
    if (f[0] == "set" && f.size() == 4) {
      std::string value, error;
      const auto type = TypeNamed(f[2]);
      if (!type || !Unescape(f[1], c.key) || !Unescape(f[3], value)) return bad("bad set line");
      std::optional<eng::PrefValue> v = ParsePrefValue(*type, value, error);
      if (!v) return bad(error);
      c.value = std::move(*v);
    } else if (f[0] == "erase" && f.size() == 2) {
      c.kind = Change::Kind::Erase;
      if (!Unescape(f[1], c.key)) return bad("bad erase line");
    } else if (f[0] == "erase-all" && f.size() == 1) {
      c.kind = Change::Kind::EraseAll;
    } else {
      return bad("unknown line " + eng::quote::Quoted(row, 40));
    }
    changes.push_back(std::move(c));
  }
  // Only an empty file fails here: the loop never ran, so no first line was compared.
  if (text.rfind(kHeader, 0) != 0) {
    reason = "line 1: not a file of unsaved changes";
    return std::nullopt;
  }
  // A file with nothing but the header gives an empty list, not nullopt.
  return changes;
}

std::string UnsavedChanges::Describe(const std::vector<Change>& changes, size_t maxBytes) {
  std::string out;
  for (const Change& c : changes) {
    std::string one = c.kind == Change::Kind::Set     ? c.key + "=" + FormatPrefValue(c.value)
                      : c.kind == Change::Kind::Erase ? "deleted " + c.key
                                                      : std::string("deleted every key");
    one = eng::quote::Shortened(one, 80);
    if (out.size() + one.size() + 2 > maxBytes) {
      out += out.empty() ? "..." : ", ...";
      break;
    }
    out += (out.empty() ? "" : ", ") + one;
  }
  return out;
}

}  // namespace platform

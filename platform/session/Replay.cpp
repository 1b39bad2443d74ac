/*
 * Writes a recorded session as lines of text and reads such text back. HeaderText gives the part
 * up to "events", AppendEventLine adds one line per event, and Parse walks the text once, first in
 * a header state and then, after the "events" line, in an event state. Writer and reader have to
 * stay in step: both use the kKinds table for event names, and free text passes through Escape on
 * the way out and Unescape on the way in. Mismatch then compares a run's version and digest with
 * those of the running game.
 */
#include "platform/session/Replay.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

// Two words, so with the version number the first line has exactly the three words Parse asks for.
constexpr std::string_view kMagic = "vantrel-dash replay";

// Keys and strings as one word: anything but a printable non-space, non-'%' byte as %XX.
std::string Escape(std::string_view s) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Read as unsigned so that bytes from 0x80 up give a shift result of 8 to 15; as negative chars
  // they would index outside kHex. "a b" becomes "a%20b".
  for (unsigned char c : s) {
    if (c > ' ' && c < 0x7f && c != '%') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  // Cannot be mistaken for data, since a real '%' is written as "%25". Without it the line would
  // have one word too few and Parse would refuse it.
  if (out.empty()) out = "%";  // the empty string, still one word
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The inverse of Escape, false for a '%' without two hex digits after it. On failure `out` holds
// the part decoded so far, so callers drop it.
bool Unescape(std::string_view s, std::string& out) {
  out.clear();
  if (s == "%") return true;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out += s[i];
      continue;
    }
    // Both digits must lie inside the word: "%41" has size 3 and passes at i = 0 (2 < 3), while
    // "%4" fails (2 >= 2).
    if (i + 2 >= s.size()) return false;
    const int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
    if (hi < 0 || lo < 0) return false;
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return true;
}

// Shortest text that reads back as the same float.
// Enough digits that every float reads back as itself.
void AppendFloat(std::string& out, float v) {
  // Nine significant digits tell any two neighbouring floats apart: 0.1f is written as
  // 0.100000001.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
  out += buf;
}

// Splits at spaces and drops empty pieces, so several spaces count as one. The views point into
// `line`, so the text behind it must outlive them.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    size_t j = i;
    while (j < line.size() && line[j] != ' ') ++j;
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

// The whole word has to be the number: "12x" stops early and fails, as does a value too large for
// T. A leading '+' is refused, and so is a minus sign when T is unsigned, as for the seed.
template <class T>
bool Int(std::string_view w, T& out) {
  auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
  return ec == std::errc() && p == w.data() + w.size();
}

bool Float(std::string_view w, float& out) {
  if (w.empty() || w.size() > 40) return false;
  // strtof needs a terminating zero, which a view into the middle of a line does not have, hence
  // the copy; the size limit above keeps it small.
  const std::string s(w);
  char* end = nullptr;
  out = std::strtof(s.c_str(), &end);
  return end == s.c_str() + s.size() && out == out;  // NaN is never fed
}

struct KindName {
  eng::InputEvent::Kind kind;
  std::string_view name;
};
// Used in both directions, by KindText for writing and by Parse for reading. A new kind needs a
// row here, and if it carries values also a case in the switches of AppendEventLine and Parse.
constexpr KindName kKinds[] = {
    {eng::InputEvent::Kind::Down, "down"},     {eng::InputEvent::Kind::Move, "move"},
    {eng::InputEvent::Kind::Up, "up"},         {eng::InputEvent::Kind::Back, "back"},
    {eng::InputEvent::Kind::Pause, "pause"},   {eng::InputEvent::Kind::Resume, "resume"},
    {eng::InputEvent::Kind::Quit, "quit"},     {eng::InputEvent::Kind::Press, "press"},
    {eng::InputEvent::Kind::Screen, "screen"}, {eng::InputEvent::Kind::RemapKey, "remap-key"},
};

std::string_view KindText(eng::InputEvent::Kind k) {
  for (const KindName& n : kKinds)
    if (n.kind == k) return n.name;
  // Not a name in the table, so Parse refuses a line written with it as an unknown event.
  return "?";
}

}  // namespace

std::string Replay::HeaderText() const {
  std::string out = std::string(kMagic) + " " + std::to_string(kFormatVersion) + "\n";
  out += "game " + Escape(gameVersion) + "\n";
  out += "seed " + std::to_string(seed) + "\n";
  out += "settings " + Escape(settingsDigest) + "\n";
  out += "start";
  if (autopilot) out += " autopilot";
  if (quickStart) out += " quick-start";
  // Written when neither flag is set, so that the line still names a start; Parse accepts the word
  // and leaves both flags false.
  if (!autopilot && !quickStart) out += " scenes";
  out += "\n";
  for (const auto& [key, v] : prefs) {
    // Parse knows the type words int, float and string alone, so TypeName has to give exactly
    // these.
    out += std::string("pref ") + eng::PrefValue::TypeName(v.type) + " " + Escape(key) + " ";
    switch (v.type) {
      case eng::PrefValue::Type::Int: out += std::to_string(v.i); break;
      case eng::PrefValue::Type::Float: AppendFloat(out, v.f); break;
      case eng::PrefValue::Type::String: out += Escape(v.s); break;
    }
    out += "\n";
  }
  out += "events\n";
  return out;
}

std::string Replay::EventLine(const ReplayEvent& e) {
  std::string out;
  AppendEventLine(out, e);
  return out;
}

void Replay::AppendEventLine(std::string& out, const ReplayEvent& e) {
  // Numbers go through a buffer of their own, so a recording's room, once grown, takes each line
  // without allocating (touches are recorded all through a run).
  char buf[96];
  // A clock reading is told by its flag and not by `kind`, which keeps its default Down, so it has
  // to be handled before the switch. The longest line is 20 + 7 + 20 + 1 + 11 + 1 = 60 characters,
  // which fits in `buf`.
  if (e.clock) {
    std::snprintf(buf, sizeof buf, "%lld clock %lld %d\n", static_cast<long long>(e.frame),
                  static_cast<long long>(e.utcSeconds), e.offsetSeconds);
    out += buf;
    return;
  }
  std::snprintf(buf, sizeof buf, "%lld ", static_cast<long long>(e.frame));
  out += buf;
  out += KindText(e.kind);
  switch (e.kind) {
    case eng::InputEvent::Kind::Down:
    case eng::InputEvent::Kind::Move:
    case eng::InputEvent::Kind::Up:
      out += ' ';
      AppendFloat(out, e.pos.x);
      out += ' ';
      AppendFloat(out, e.pos.y);
      std::snprintf(buf, sizeof buf, " %d", e.finger);
      out += buf;
      break;
    case eng::InputEvent::Kind::Press:
    case eng::InputEvent::Kind::RemapKey:
      out += ' ';
      // A name has no fixed length, so it goes straight to `out` and not through `buf`.
      out += Escape(e.name);
      break;
    case eng::InputEvent::Kind::Screen:
      std::snprintf(buf, sizeof buf, " %d %d", e.width, e.height);
      out += buf;
      break;
    default: break;
  }
  out += '\n';
}

// Stops at the first line that breaks a rule and returns nothing of what was read before it.
// Header lines may come in any order between the first line and "events"; a repeated game, seed or
// settings line replaces the earlier value, while pref lines add up in file order.
std::optional<Replay> Replay::Parse(std::string_view text, std::string& error) {
  Replay r;
  int lineNo = 0;
  bool inEvents = false, sawGame = false, sawSettings = false;
  // Relies on lineNo being raised before a line is looked at, so that the number in the message
  // counts from 1.
  auto fail = [&](const std::string& why) {
    error = std::to_string(lineNo) + ": " + why;
    return std::nullopt;
  };
  size_t pos = 0;
  while (pos < text.size()) {
    size_t nl = text.find('\n', pos);
    // A last line without a newline still counts: it runs to the end of the text, and `pos` then
    // lands past the end and stops the loop.
    if (nl == std::string_view::npos) nl = text.size();
    std::string_view line = text.substr(pos, nl - pos);
    pos = nl + 1;
    ++lineNo;
    // Lets a file with CRLF line ends read the same; otherwise the '\r' would stick to the last
    // word and break its number or name.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::vector<std::string_view> w = Words(line);
    if (lineNo == 1) {
      int version = 0;
      if (line.substr(0, kMagic.size()) != kMagic || w.size() != 3 || !Int(w[2], version))
        return fail("not a Vantrel Dash replay");
      if (version != kFormatVersion)
        return fail("replay format " + std::string(w[2]) + ", this game reads format " + std::to_string(kFormatVersion));
      continue;
    }
    if (w.empty()) continue;
    // Tested after blank lines are skipped, so empty lines after "end" are fine but another event
    // or a second "end" is not.
    if (r.endFrame) return fail("nothing may follow the end line");
    if (!inEvents) {
      if (w[0] == "game" && w.size() == 2) {
        if (!Unescape(w[1], r.gameVersion)) return fail("bad game version");
        sawGame = true;
      } else if (w[0] == "seed" && w.size() == 2) {
        if (!Int(w[1], r.seed)) return fail("bad seed '" + std::string(w[1]) + "'");
      } else if (w[0] == "settings" && w.size() == 2) {
        if (!Unescape(w[1], r.settingsDigest)) return fail("bad settings digest");
        sawSettings = true;
      } else if (w[0] == "start") {
        for (size_t i = 1; i < w.size(); ++i) {
          if (w[i] == "autopilot") r.autopilot = true;
          else if (w[i] == "quick-start") r.quickStart = true;
          else if (w[i] != "scenes") return fail("unknown start '" + std::string(w[i]) + "'");
        }
      } else if (w[0] == "pref" && w.size() == 4) {
        std::string key;
        eng::PrefValue v;
        if (!Unescape(w[2], key)) return fail("bad save key");
        bool ok = false;
        // The comma makes two statements of this: `ok` takes the result of the read, then the type
        // is set. An unknown type word matches no branch and leaves `ok` false.
        if (w[1] == "int") ok = Int(w[3], v.i), v.type = eng::PrefValue::Type::Int;
        else if (w[1] == "float") ok = Float(w[3], v.f), v.type = eng::PrefValue::Type::Float;
        else if (w[1] == "string") ok = Unescape(w[3], v.s), v.type = eng::PrefValue::Type::String;
        if (!ok) return fail("bad save value for " + key);
        r.prefs.emplace_back(std::move(key), std::move(v));
      } else if (w[0] == "events" && w.size() == 1) {
        // The version and digest are required because Mismatch compares them. A missing seed or
        // start line is accepted and leaves the defaults of Replay.
        if (!sawGame || !sawSettings) return fail("the header lacks the game version or the settings digest");
        inEvents = true;
      } else {
        return fail("unknown header line '" + std::string(w[0]) + "'");
      }
      continue;
    }
    if (w[0] == "end") {
      int64_t frames = 0;
      if (w.size() != 2 || !Int(w[1], frames) || frames < 0) return fail("bad end line");
      // The end may share the last event's frame but not precede it: after an event at 40, "end
      // 40" passes and "end 39" fails.
      if (!r.events.empty() && frames < r.events.back().frame) return fail("the end comes before the last event");
      r.endFrame = frames;
      continue;
    }
    ReplayEvent e;
    if (w.size() < 2 || !Int(w[0], e.frame) || e.frame < 0) return fail("an event starts with its frame");
    // Several events may share a frame. The order matters to ReplayPlayer, which stops at the
    // first event that is not due yet, and to ReplayLink::Pack, which stores frames as unsigned
    // differences.
    if (!r.events.empty() && e.frame < r.events.back().frame) return fail("frames go backwards");
    bool ok = false;
    if (w[1] == "clock") {
      e.clock = true;
      ok = w.size() == 4 && Int(w[2], e.utcSeconds) && Int(w[3], e.offsetSeconds);
    } else {
      const KindName* kind = nullptr;
      for (const KindName& n : kKinds)
        if (w[1] == n.name) kind = &n;
      if (!kind) return fail("unknown event '" + std::string(w[1]) + "'");
      e.kind = kind->kind;
      switch (e.kind) {
        case eng::InputEvent::Kind::Down:
        case eng::InputEvent::Kind::Move:
        case eng::InputEvent::Kind::Up:
          ok = w.size() == 5 && Float(w[2], e.pos.x) && Float(w[3], e.pos.y) && Int(w[4], e.finger);
          break;
        case eng::InputEvent::Kind::Press:
        case eng::InputEvent::Kind::RemapKey: ok = w.size() == 3 && Unescape(w[2], e.name); break;
        case eng::InputEvent::Kind::Screen:
          ok = w.size() == 4 && Int(w[2], e.width) && Int(w[3], e.height) && e.width > 0 && e.height > 0;
          break;
        // Back, pause, resume and quit carry no values, so an extra word makes the line bad.
        default: ok = w.size() == 2; break;
      }
    }
    if (!ok) return fail("bad " + std::string(w[1]) + " event");
    r.events.push_back(std::move(e));
  }
  if (lineNo == 0) return fail("not a Vantrel Dash replay");
  // A text that ends inside its header is refused, while one without an "end" line passes and
  // leaves endFrame empty.
  if (!inEvents) return fail("the replay ends before its events");
  return r;
}

// The version is compared first, so when both differ the reason names the version alone.
std::string Replay::Mismatch(std::string_view thisGameVersion, std::string_view thisSettingsDigest) const {
  if (gameVersion != thisGameVersion)
    return "recorded by game version " + gameVersion + ", this is version " + std::string(thisGameVersion);
  if (settingsDigest != thisSettingsDigest)
    return "recorded with other settings (digest " + settingsDigest + ", these are " + std::string(thisSettingsDigest) +
           ")";
  return {};
}

}  // namespace platform

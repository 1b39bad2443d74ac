/*
 * Packs replays into links, reads them back and compares runs by their file text, which Text
 * rebuilds from header, events and end. EveryKind builds one replay full of extreme values, and
 * the tests start from it: the round trip must return it unchanged, damaged links must be refused
 * with a sentence, and 500 seeded mutations must each be read or refused. Pack, Payload and Link
 * lead outwards and Unpack and Parse lead back, while Refusal judges a replay that has already
 * been read.
 */
#include "platform/session/ReplayLink.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <random>
#include <string>


using platform::Replay;
using platform::ReplayEvent;
using platform::ReplayLink;
using Kind = eng::InputEvent::Kind;

namespace {

// A replay as its file's text: two replays are the same run when their texts are equal.
std::string Text(const Replay& r) {
  std::string out = r.HeaderText();
  for (const ReplayEvent& e : r.events) out += Replay::EventLine(e);
  // The end line is written only when there is an end, so a finished run and the same run cut
  // short give different texts.
  if (r.endFrame) out += Replay::EndLine(*r.endFrame);
  return out;
}

ReplayEvent Touch(int64_t frame, Kind kind, float x, float y, int finger = 0) {
  ReplayEvent e;
  e.frame = frame;
  e.kind = kind;
  e.pos = {x, y};
  e.finger = finger;
  return e;
}

// Every kind of event and save value, with the awkward numbers a page can send.
Replay EveryKind() {
  Replay r;
  r.gameVersion = "0.15.0";
  r.settingsDigest = "0123456789abcdef";
  // 2^64 - 1, the largest seed: a trip through a signed or floating-point number would change it.
  r.seed = 18446744073709551615ull;
  r.quickStart = true;
  // The smallest int is spelled as a subtraction because 2147483648 does not fit an int. The names
  // and strings below hold a space, a percent sign, bytes beyond ASCII, a newline and nothing at
  // all, which a text made of lines must carry without losing its place.
  r.prefs = {{"TotalCoins", eng::PrefValue::Int(-2147483647 - 1)},
             {"Volume", eng::PrefValue::Float(0.1f)},
             {"Name with space%", eng::PrefValue::String("caf\xc3\xa9\n")},
             {"", eng::PrefValue::String("")}};
  ReplayEvent clock;
  clock.clock = true;
  clock.utcSeconds = 1799046178;
  clock.offsetSeconds = -34200;
  r.events.push_back(clock);
  ReplayEvent screen;
  screen.kind = Kind::Screen;
  screen.width = 1080;
  screen.height = 2340;
  r.events.push_back(screen);
  // Frames never go down through the list: 0, 12, 13, 14, 20, 30, 90, with the end at 3600.
  // Several events share a frame, so their order within it has to survive too.
  r.events.push_back(Touch(12, Kind::Down, 360, 640));
  r.events.push_back(Touch(12, Kind::Move, 371.5f, 612.0625f));
  // 1/3 has no exact decimal form, and -0 compares equal to 0, so a sloppy conversion would show
  // up only in the text or the sign bit.
  r.events.push_back(Touch(13, Kind::Move, 1.0f / 3, -0.0f, 1));
  r.events.push_back(Touch(13, Kind::Up, std::numeric_limits<float>::infinity(), 1e-30f, -5));
  r.events.push_back(Touch(14, Kind::Down, 9e9f, -640));
  for (Kind k : {Kind::Back, Kind::Pause, Kind::Resume, Kind::Quit}) {
    ReplayEvent e;
    e.frame = 20;
    e.kind = k;
    r.events.push_back(e);
  }
  ReplayEvent press;
  press.frame = 30;
  press.kind = Kind::Press;
  press.name = "Play";
  r.events.push_back(press);
  ReplayEvent remap = press;
  remap.kind = Kind::RemapKey;
  remap.name = "j";
  r.events.push_back(remap);
  // The first clock event was copied into the list, so changing this one leaves it alone.
  clock.frame = 90;
  // A packing that stored signed differences would overflow here, since going from 1799046178 to
  // the smallest int64 does not fit 64 bits.
  clock.utcSeconds = std::numeric_limits<int64_t>::min();
  clock.offsetSeconds = 0;
  r.events.push_back(clock);
  r.endFrame = 3600;
  return r;
}

}  // namespace

TEST(ReplayLinkTest, ALinkHoldsTheSameRunAsTheFile) {
  Replay cut = EveryKind();
  cut.endFrame.reset();  // a recording cut short has no end
  cut.autopilot = true;
  // Replay{} adds the run with no events, preferences or end.
  for (const Replay& r : {EveryKind(), cut, Replay{}}) {
    std::string error;
    const std::optional<Replay> unpacked = ReplayLink::Unpack(ReplayLink::Pack(r), error);
    ASSERT_TRUE(unpacked) << error;
    EXPECT_EQ(Text(*unpacked), Text(r));
    // -0 and the other floats come back bit for bit, not just equal.
    for (size_t i = 0; i < r.events.size(); ++i)
      EXPECT_EQ(std::signbit(unpacked->events[i].pos.y), std::signbit(r.events[i].pos.y)) << i;

    // The address already has a fragment, which the link must replace rather than extend.
    const std::string link = ReplayLink::Link("https://vantreldash.example/play/#old", r);
    EXPECT_EQ(link.rfind("https://vantreldash.example/play/#replay=", 0), 0u) << link;
    // The search starts right after the 33 characters of the address and the 8 of "#replay=". What
    // follows may use only the URL-safe base64 letters, with no '=' padding.
    EXPECT_EQ(link.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_", 41),
              std::string::npos);
    const std::string payload = link.substr(link.find("#replay=") + 8);
    // The forms a player may paste: the whole link, its fragment with or without '#', the bare
    // payload, and a link with a newline after it.
    for (const std::string& form : {link, "#replay=" + payload, "replay=" + payload, payload, link + "\n"}) {
      const std::optional<Replay> parsed = ReplayLink::Parse(form, error);
      ASSERT_TRUE(parsed) << error << " for " << form;
      EXPECT_EQ(Text(*parsed), Text(r));
    }
  }
}

TEST(ReplayLinkTest, RefusesWhatIsNotAPlayableRunInOneSentence) {
  const std::string payload = ReplayLink::Payload(EveryKind());
  Replay other = EveryKind();
  other.gameVersion = "0.14.2";
  std::string packed = ReplayLink::Pack(EveryKind());
  packed[0] = 2;  // a later packing of runs
  struct Case {
    std::string link, says;
  };
  // `says` is a phrase the error must contain; an empty one marks a link that parses. The row of
  // 'A's is made of valid characters, but with its marker it is 8 characters longer than
  // kMaxLinkChars.
  const Case cases[] = {
      {"", "does not hold"},
      {"https://vantreldash.example/play/", "does not hold"},
      {"https://vantreldash.example/play/#seed=4", "does not hold"},
      {"#replay=", "does not hold"},
      {"#replay=" + payload.substr(0, payload.size() - 3), "cut short or was changed"},
      {"#replay=" + payload + "AAAA", "cut short or was changed"},
      {"#replay=" + payload.substr(0, 10) + "*" + payload.substr(11), "cut short or was changed"},
      {"#replay=" + std::string(ReplayLink::kMaxLinkChars, 'A'), "too long"},
      {"#replay=" + ReplayLink::Payload(other), ""},  // read fine, refused to play below
  };
  for (const Case& c : cases) {
    std::string error;
    const std::optional<Replay> r = ReplayLink::Parse(c.link, error);
    if (c.says.empty()) {
      ASSERT_TRUE(r) << error;
      // Parse only reads the run. Whether this game can play it is a separate question, answered
      // from the version and settings digest the caller passes.
      const std::string why = ReplayLink::Refusal(*r, "0.15.0", "0123456789abcdef");
      EXPECT_NE(why.find("version 0.14.2 of the game"), std::string::npos) << why;
      continue;
    }
    EXPECT_FALSE(r) << c.link.substr(0, 80);
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_EQ(error.back(), '.') << error;
  }
  std::string error;
  // Given the bytes directly, Unpack meets the changed first byte without any link text around it.
  EXPECT_FALSE(ReplayLink::Unpack(packed, error));
  EXPECT_NE(error.find("another version of the game"), std::string::npos) << error;
  EXPECT_NE(ReplayLink::Refusal(EveryKind(), "0.15.0", "fedcba9876543210").find("other game settings"), std::string::npos);
  // An empty answer means the run may be played.
  EXPECT_EQ(ReplayLink::Refusal(EveryKind(), "0.15.0", "0123456789abcdef"), "");
}

// Links cut, with bits flipped, claiming huge counts or from other versions: each is refused with
// a sentence or read as some run, and none takes long.
TEST(ReplayLinkTest, FiveHundredMutatedLinksAreRefusedOrReadNeverCrashOrHang) {
  const Replay base = EveryKind();
  const std::string packed = ReplayLink::Pack(base);
  const std::string payload = ReplayLink::Payload(base);
  // The seed is fixed, so every run of the test makes the same 500 links and a failure can be
  // repeated.
  std::mt19937 random(23);
  // The modulus is at least 1, so pick(0) gives 0 instead of dividing by zero.
  auto pick = [&](size_t n) { return static_cast<size_t>(random() % std::max<size_t>(n, 1)); };
  auto deflated = [](const std::string& bytes) { return "#replay=" + ReplayLink::PayloadOfPacked(bytes); };
  int refused = 0, read = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 500; ++i) {
    std::string mutated;
    // Each kind of damage gets 100 of the 500 turns.
    switch (i % 5) {
      case 0: mutated = "#replay=" + payload.substr(0, pick(payload.size())); break;  // cut
      case 1: {                                                                       // a character changed
        mutated = "#replay=" + payload;
        // The 8 skips "#replay=", so only the payload changes. '/', '+' and '=' lie outside the
        // link's alphabet, and the character picked may equal the one it replaces, which leaves
        // the link whole.
        mutated[8 + pick(payload.size())] = "AZaz09-_/+="[pick(11)];
        break;
      }
      case 2: {  // a bit of the packed run flipped, then packed properly: the checks inside must hold
        std::string bytes = packed;
        bytes[pick(bytes.size())] ^= static_cast<char>(1 << pick(8));
        mutated = deflated(bytes);
        break;
      }
      case 3: {  // a huge count or length written where a count goes
        std::string bytes = packed.substr(0, pick(packed.size()));
        // Read as seven bits a byte, low bits first, nine 0xff and a 0x01 make 2^64 - 1.
        for (int k = 0; k < 9; ++k) bytes += '\xff';
        bytes += '\x01';
        // The rest resumes where the new bytes end, so they overwrite instead of shifting: with
        // 100 bytes cut at 40, the tail starts at 50 and the length stays 100. Cut at 95, there is
        // no tail and the length becomes 105.
        bytes += packed.substr(bytes.size() < packed.size() ? bytes.size() : packed.size());
        mutated = deflated(bytes);
        break;
      }
      case 4: {  // another format, or junk after a whole run
        std::string bytes = packed;
        // Odd turns get a first byte from 2 to 251, even turns one extra byte at the end.
        if (i % 2) bytes[0] = static_cast<char>(2 + pick(250));
        else bytes += static_cast<char>(pick(256));
        mutated = deflated(bytes);
        break;
      }
    }
    std::string error;
    const std::optional<Replay> r = ReplayLink::Parse(mutated, error);
    if (r) {
      ++read;
      Text(*r);  // whatever was read is a whole replay
      continue;
    }
    ++refused;
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.back(), '.') << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
  // Some mutations may still read as a run, but fewer than 100 of the 500; a reader that let most
  // damage through would fail here.
  EXPECT_GT(refused, 400) << read << " read";
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

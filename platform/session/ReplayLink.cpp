/*
 * Packs a Replay into bytes, deflates them and writes them as base64url behind a page address, and
 * undoes the same steps in reverse. Pack and Unpack mirror each other field by field: header
 * values, prefs, the event count, then the columns of frame deltas, kinds and values. No field
 * names or lengths of columns are stored, so both must read and write in the same order and keep
 * the same running values for clock and touches. Parse finds the payload in a link and hands the
 * inflated bytes to Unpack, which checks ranges as it goes and refuses leftovers.
 */
#include "platform/session/ReplayLink.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/core/Base64Url.h"
#include "engine/core/ByteReader.h"
#include "engine/core/Quote.h"
#include "platform/session/RawDeflate.h"

namespace platform {
namespace {

using Kind = eng::InputEvent::Kind;

constexpr uint8_t kClockKind = 9;         // the kinds column: InputEvent kinds 0..8, then a clock reading,
constexpr uint8_t kRemapKeyKind = 10;     // then a remap's key (a later kind, so older links read the same)
constexpr int64_t kMaxFrame = 1ll << 40;  // far past any session; keeps sums of deltas from overflowing
constexpr size_t kMaxText = 4096;         // bytes of a version, digest, key or button name
constexpr float kCoordScale = 16;         // touch positions in 1/16 pixel are sent as whole numbers

constexpr std::string_view kNotARun = "This link does not hold a Vantrel Dash run.";
constexpr std::string_view kDamaged = "This link is cut short or was changed, so its run cannot be played.";

// Values travel as 64-bit numbers, so Unpack asks this before it keeps one as an int; a plain cast
// would silently turn a large value into another one.
bool InInt(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }
using Writer = eng::ByteWriter;
// The link's reader: texts (versions, digests, keys, button names) of at most kMaxText bytes.
class Reader : public eng::ByteReader {
 public:
  using eng::ByteReader::ByteReader;
  std::string Text() { return eng::ByteReader::Text(kMaxText); }
};

// Copying the bytes keeps the exact bit pattern, negative zero included, where a numeric
// conversion would round or lose it.
uint32_t FloatBits(float f) {
  uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}
float BitsFloat(uint32_t bits) {
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

// A touch coordinate: the change from `previous` in 1/16 pixels when the value is a whole number of
// those (a touch almost always is), shifted left with a 0 bit; otherwise a 1 and the float's bits.
void PutCoord(Writer& w, float v, int64_t& previous) {
  const float scaled = v * kCoordScale;
  // Scaling by 16 only shifts the exponent, so it is exact unless it overflows, which isfinite
  // catches. Below 2^24, that is 1048576 pixels, the whole number fits a float exactly and
  // GetCoord gets the same value back. Negative zero takes the raw path because the integer 0 has
  // no sign.
  if (std::isfinite(scaled) && std::fabs(scaled) < (1 << 24) && scaled == std::trunc(scaled) &&
      !(v == 0 && std::signbit(v))) {
    const int64_t q = static_cast<int64_t>(scaled);
    // From 360 to 360.5 pixels is 5760 to 5768, a change of 8; zigzag makes it 16, and the shift
    // for the marker bit makes it 32.
    w.Varint(eng::ZigZag(q - previous) << 1);
    previous = q;
    return;
  }
  // `previous` stays as it was on this path, and GetCoord leaves it alone too; changing it on one
  // side alone would shift the touches that follow.
  w.Varint(1);
  w.Raw32(FloatBits(v));
}

// Reads what PutCoord wrote and moves `previous` the same way. False means a value PutCoord's
// format does not allow; reading past the end is left to the reader's ok(), which Unpack checks.
bool GetCoord(Reader& r, float& v, int64_t& previous) {
  const uint64_t word = r.Varint();
  if (word & 1) {
    // The raw form is written as exactly 1, so other odd words are damage.
    if (word != 1) return false;
    v = BitsFloat(r.Raw32());
    return v == v;  // NaN is never fed
  }
  const int64_t q = previous + eng::UnZigZag(word >> 1);
  // The same limit PutCoord keeps, so `previous` stays small and adding the next change to it
  // cannot overflow.
  if (q <= -(1 << 24) || q >= (1 << 24)) return false;
  v = static_cast<float>(q) / kCoordScale;
  previous = q;
  return true;
}

}  // namespace

// Expects events in frame order, as Parse and Unpack deliver them. A change in the layout has to
// be made in Unpack as well, and needs a new kFormatVersion so that older links are told apart.
std::string ReplayLink::Pack(const Replay& replay) {
  Writer w;
  w.Byte(kFormatVersion);
  w.Text(replay.gameVersion);
  w.Text(replay.settingsDigest);
  w.Varint(replay.seed);
  // One bit each: an autopilot run with a known end gives 1 + 4 = 5. The end frame follows only
  // when bit 4 is set.
  w.Varint((replay.autopilot ? 1u : 0u) | (replay.quickStart ? 2u : 0u) | (replay.endFrame ? 4u : 0u));
  if (replay.endFrame) w.Varint(static_cast<uint64_t>(*replay.endFrame));
  w.Varint(replay.prefs.size());
  for (const auto& [key, v] : replay.prefs) {
    // Unpack reads 0 as int, 1 as float and 2 as string, so the values of the enum are part of the
    // format.
    w.Byte(static_cast<uint8_t>(v.type));
    w.Text(key);
    switch (v.type) {
      case eng::PrefValue::Type::Int: w.Signed(v.i); break;
      case eng::PrefValue::Type::Float: w.Raw32(FloatBits(v.f)); break;
      case eng::PrefValue::Type::String: w.Text(v.s); break;
    }
  }
  // In columns: a column of like values deflates far better than events one after another.
  const auto& events = replay.events;
  w.Varint(events.size());
  int64_t frame = 0;
  for (const ReplayEvent& e : events) {
    // Frames 0, 0, 12, 40 become 0, 0, 12, 28. A frame going backwards would wrap to a huge
    // number, which Unpack refuses.
    w.Varint(static_cast<uint64_t>(e.frame - frame));
    frame = e.frame;
  }
  // The key remap gets its own number because 9 in this column means a clock reading; the other
  // kinds are sent as their enum value, so those values must not change.
  for (const ReplayEvent& e : events)
    w.Byte(e.clock ? kClockKind : e.kind == Kind::RemapKey ? kRemapKeyKind : static_cast<uint8_t>(e.kind));
  // These start at zero here and in Unpack. The first clock reading is therefore sent whole, and a
  // reading one second later as 1.
  uint64_t utc = 0;
  int64_t downX = 0, downY = 0, atX = 0, atY = 0;
  for (const ReplayEvent& e : events) {
    if (e.clock) {
      // The change since the last reading, wrapping as unsigned numbers do, so any reading packs.
      w.Signed(static_cast<int64_t>(static_cast<uint64_t>(e.utcSeconds) - utc));
      w.Signed(e.offsetSeconds);
      utc = static_cast<uint64_t>(e.utcSeconds);
      continue;
    }
    switch (e.kind) {
      case Kind::Down:
        // From the last touch down, so every swipe from the same spot packs alike.
        w.Signed(e.finger);
        PutCoord(w, e.pos.x, downX);
        PutCoord(w, e.pos.y, downY);
        // Moves and the final up count from where this touch began. One running position serves
        // all fingers, so with two of them down the changes get larger but still add up.
        atX = downX, atY = downY;
        break;
      case Kind::Move:
      case Kind::Up:
        w.Signed(e.finger);
        PutCoord(w, e.pos.x, atX);
        PutCoord(w, e.pos.y, atY);
        break;
      case Kind::Press:
      case Kind::RemapKey: w.Text(e.name); break;
      case Kind::Screen:
        w.Varint(static_cast<uint64_t>(e.width));
        w.Varint(static_cast<uint64_t>(e.height));
        break;
      default: break;
    }
  }
  // `out` is a member of the writer, so without the move it would be copied.
  return std::move(w.out);
}

std::optional<Replay> ReplayLink::Unpack(std::string_view packed, std::string& error) {
  Reader r(packed);
  Replay out;
  auto damaged = [&]() {
    error = kDamaged;
    return std::nullopt;
  };
  const uint8_t format = r.Byte();
  if (!r.ok()) return damaged();
  if (format != kFormatVersion) {
    error = "This link was made by another version of the game, which packs its runs differently.";
    return std::nullopt;
  }
  out.gameVersion = r.Text();
  out.settingsDigest = r.Text();
  out.seed = r.Varint();
  const uint64_t flags = r.Varint();
  // Three flag bits exist, so anything above 7 was not written by Pack.
  if (!r.ok() || flags > 7) return damaged();
  out.autopilot = flags & 1;
  out.quickStart = flags & 2;
  if (flags & 4) {
    const uint64_t end = r.Varint();
    if (end > static_cast<uint64_t>(kMaxFrame)) return damaged();
    out.endFrame = static_cast<int64_t>(end);
  }
  const size_t prefCount = r.Count();
  for (size_t i = 0; i < prefCount && r.ok(); ++i) {
    eng::PrefValue v;
    const uint8_t type = r.Byte();
    std::string key = r.Text();
    if (type == 0) {
      const int64_t n = r.Signed();
      if (!InInt(n)) return damaged();
      v = eng::PrefValue::Int(static_cast<int32_t>(n));
    } else if (type == 1) {
      v = eng::PrefValue::Float(BitsFloat(r.Raw32()));
      // A NaN differs from itself. The text format refuses it as well, so both ways of loading a
      // run follow the same rule.
      if (v.f != v.f) return damaged();
    } else if (type == 2) {
      v = eng::PrefValue::String(r.Text());
    } else {
      return damaged();
    }
    out.prefs.emplace_back(std::move(key), std::move(v));
  }
  // Every event takes a byte in the frame column and one in the kinds column at least.
  const uint64_t count = r.Varint();
  // Has to come before the resize, or a damaged count could ask for a huge amount of memory. With
  // 10 bytes left, at most 5 events are believed.
  if (!r.ok() || count > r.left() / 2) return damaged();
  out.events.resize(static_cast<size_t>(count));
  int64_t frame = 0;
  for (ReplayEvent& e : out.events) {
    const uint64_t delta = r.Varint();
    // `frame` stays between 0 and kMaxFrame, so the subtraction cannot go negative and the sum
    // below cannot overflow.
    if (delta > static_cast<uint64_t>(kMaxFrame - frame)) return damaged();
    frame += static_cast<int64_t>(delta);
    e.frame = frame;
  }
  for (ReplayEvent& e : out.events) {
    const uint8_t kind = r.Byte();
    if (kind > kRemapKeyKind) return damaged();
    e.clock = kind == kClockKind;
    // The numbers left for the cast are 0 to 8. A clock event keeps the default kind, which the
    // next loop does not look at.
    if (!e.clock) e.kind = kind == kRemapKeyKind ? Kind::RemapKey : static_cast<Kind>(kind);
  }
  uint64_t utc = 0;
  int64_t downX = 0, downY = 0, atX = 0, atY = 0;
  for (ReplayEvent& e : out.events) {
    // Ends the loop at the first event after the data has run out instead of working through all
    // the remaining ones.
    if (!r.ok()) return damaged();
    if (e.clock) {
      const int64_t delta = r.Signed(), offset = r.Signed();
      if (!InInt(offset)) return damaged();
      // Unsigned addition wraps and so exactly undoes the wrapping subtraction in Pack.
      utc += static_cast<uint64_t>(delta);
      e.utcSeconds = static_cast<int64_t>(utc);
      e.offsetSeconds = static_cast<int>(offset);
      continue;
    }
    bool ok = true;
    switch (e.kind) {
      case Kind::Down: {
        const int64_t finger = r.Signed();
        // Checked from left to right, X before Y as they were written. A finger outside int range
        // skips both coordinates, and the event is refused below.
        ok = InInt(finger) && GetCoord(r, e.pos.x, downX) && GetCoord(r, e.pos.y, downY);
        e.finger = static_cast<int>(finger);
        atX = downX, atY = downY;
        break;
      }
      case Kind::Move:
      case Kind::Up: {
        const int64_t finger = r.Signed();
        ok = InInt(finger) && GetCoord(r, e.pos.x, atX) && GetCoord(r, e.pos.y, atY);
        e.finger = static_cast<int>(finger);
        break;
      }
      case Kind::Press:
      case Kind::RemapKey: e.name = r.Text(); break;
      case Kind::Screen: {
        const uint64_t width = r.Varint(), height = r.Varint();
        // Compared as unsigned 64-bit numbers before the casts, so a size beyond int is refused
        // and not cut down to a plausible one.
        ok = width > 0 && height > 0 && width <= INT32_MAX && height <= INT32_MAX;
        e.width = static_cast<int>(width);
        e.height = static_cast<int>(height);
        break;
      }
      default: break;
    }
    if (!ok) return damaged();
  }
  // The bytes must be used up exactly. Leftovers mean that a count or value was misread, even if
  // each part looked fine by itself.
  if (!r.ok() || r.left() != 0) return damaged();
  // The same rule as in Replay::Parse: the end may equal the last event's frame but not lie before
  // it.
  if (out.endFrame && !out.events.empty() && *out.endFrame < out.events.back().frame) return damaged();
  return out;
}

std::string ReplayLink::Payload(const Replay& replay) { return PayloadOfPacked(Pack(replay)); }
std::string ReplayLink::PayloadOfPacked(std::string_view packed) {
  return eng::Base64Url(RawDeflate::Compress(packed));
}

std::string ReplayLink::Link(std::string_view pageUrl, const Replay& replay) { return LinkOfPayload(pageUrl, Payload(replay)); }

std::string ReplayLink::LinkOfPayload(std::string_view pageUrl, std::string_view payload) {
  // Without a '#', find gives npos and the whole address stays. An address ending in "#top" loses
  // that part, so the link has a single fragment.
  pageUrl = pageUrl.substr(0, pageUrl.find('#'));
  return std::string(pageUrl) + "#" + std::string(kFragmentKey) + std::string(payload);
}

std::optional<Replay> ReplayLink::Parse(std::string_view link, std::string& error) {
  // Measured before the trailing blanks are removed, so they count towards the limit.
  if (link.size() > kMaxLinkChars) {
    error = "This link is too long to hold a Vantrel Dash run.";
    return std::nullopt;
  }
  while (!link.empty() && (link.back() == '\n' || link.back() == '\r' || link.back() == ' ')) link.remove_suffix(1);
  if (const size_t hash = link.find('#'); hash != std::string_view::npos) link.remove_prefix(hash + 1);
  // Without the key the text may still be a bare payload. The base64url alphabet has neither '='
  // nor '/', so either one marks some other address or fragment, which gets the "not a run"
  // message and not the "damaged" one.
  if (link.substr(0, kFragmentKey.size()) == kFragmentKey) {
    link.remove_prefix(kFragmentKey.size());
  } else if (link.find('=') != std::string_view::npos || link.find('/') != std::string_view::npos) {
    error = kNotARun;
    return std::nullopt;
  }
  std::string deflated, packed, why;
  if (link.empty() || !eng::FromBase64Url(link, deflated)) {
    error = link.empty() ? kNotARun : kDamaged;
    return std::nullopt;
  }
  // `why` is a technical reason and is dropped; the player gets the general sentence. The size
  // bound stops a short link from unpacking into far more memory.
  if (!RawDeflate::Inflate(deflated, kMaxPackedBytes, packed, why)) {
    error = kDamaged;
    return std::nullopt;
  }
  return Unpack(packed, error);
}

std::string ReplayLink::Refusal(const Replay& replay, std::string_view thisGameVersion,
                                std::string_view thisSettingsDigest) {
  // Compared in the same order as in Replay::Mismatch, but worded for a player. A version read
  // from a link may be up to kMaxText bytes long, hence the shortening.
  if (replay.gameVersion != thisGameVersion)
    return "This run was played in version " + eng::quote::Shortened(replay.gameVersion, 40) +
           " of the game and this is version " + std::string(thisGameVersion) + ", so it would not play out the same.";
  if (replay.settingsDigest != thisSettingsDigest)
    return "This run was played with other game settings, so it would not play out the same here.";
  return {};
}

}  // namespace platform

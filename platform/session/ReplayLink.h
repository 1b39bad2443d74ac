#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/session/Replay.h"

namespace platform {

// A recorded run as a link to the page: the same data as a replay file (seed, game version,
// settings digest, start, save data, events), packed in columns (frame deltas, kinds, then each
// event's values, numbers as varints and touch positions as deltas), deflated and written in
// base64url after `#replay=` in the link's fragment, which never reaches a server.
class ReplayLink {
 public:
  static constexpr std::string_view kFragmentKey = "replay=";
  static constexpr size_t kMaxLinkChars = 2u << 20;     // a longer link is refused, 2 MiB
  static constexpr size_t kMaxPackedBytes = 16u << 20;  // what a link may unpack to, 16 MiB
  static constexpr int kFormatVersion = 1;              // the packed data's first byte

  // The packed run before deflate, and back. Unpack refuses anything it cannot read in full.
  static std::string Pack(const Replay& replay);
  static std::optional<Replay> Unpack(std::string_view packed, std::string& error);

  // The base64url text after `#replay=`; of bytes packed already, for tools and tests.
  static std::string Payload(const Replay& replay);
  static std::string PayloadOfPacked(std::string_view packed);
  // `pageUrl` (any fragment of its own dropped) + "#replay=" + the payload.
  static std::string Link(std::string_view pageUrl, const Replay& replay);
  // The same for a payload made already (a kept run's).
  static std::string LinkOfPayload(std::string_view pageUrl, std::string_view payload);

  // The run of a link: a whole URL, its fragment, or the payload alone. Null, with one sentence
  // a player can read in `error`, for a link that is not a run or was cut or changed.
  static std::optional<Replay> Parse(std::string_view link, std::string& error);
  // One sentence when this build cannot play `replay` back as it was played, empty when it can.
  static std::string Refusal(const Replay& replay, std::string_view thisGameVersion,
                             std::string_view thisSettingsDigest);
};

}  // namespace platform

/*
 * Packs bytes into a raw DEFLATE stream and unpacks such streams within a size bound. Compress
 * turns the input into literals and repeats, counts their symbols, derives length-limited Huffman
 * codes from the counts and writes everything as one block with its own codes. Inflate reads
 * blocks until one is marked last, building decoding tables for each coded block and appending to
 * one output that repeats may reach back into. The writer and reader share the base and extra-bit
 * tables, so both sides must change together.
 */
#include "platform/session/RawDeflate.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace platform {
namespace {

constexpr int kMaxBits = 15;         // longest Huffman code of the literal/length and distance codes
constexpr int kMaxCodeLenBits = 7;   // longest code of the code lengths' own code
constexpr int kLitCodes = 286, kDistCodes = 30, kCodeLenCodes = 19;
constexpr size_t kWindow = 32768;
constexpr int kMinMatch = 3, kMaxMatch = 258;
constexpr int kMaxChain = 96;  // candidates looked at per position: plenty for a replay's repeats

// Entry s belongs to symbol 257 + s and holds the shortest length it stands for; kLenExtra gives
// how many plain bits after the code carry the rest. The distance tables below work the same way,
// starting from symbol 0.
constexpr std::array<uint16_t, 29> kLenBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                               31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<uint8_t, 29> kLenExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                               2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<uint16_t, 30> kDistBase = {1,    2,    3,    4,    5,    7,     9,     13,    17,  25,
                                                33,   49,   65,   97,   129,  193,   257,   385,   513, 769,
                                                1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<uint8_t, 30> kDistExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order the code lengths' code lengths are sent in.
constexpr std::array<uint8_t, kCodeLenCodes> kCodeLenOrder = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5,
                                                               11, 4, 12, 3, 13, 2, 14, 1, 15};

// ---- writing ----

class BitWriter {
 public:
  // Packs numbers lowest bit first. The value must fit in `bits`, since higher bits would spill
  // into whatever is written next. Fewer than 8 bits stay pending between calls.
  void Put(uint32_t value, int bits) {
    acc_ |= static_cast<uint64_t>(value) << used_;
    used_ += bits;
    while (used_ >= 8) {
      out_ += static_cast<char>(acc_ & 0xff);
      acc_ >>= 8;
      used_ -= 8;
    }
  }
  // A Huffman code goes out first bit first, the reverse of how Put packs a number.
  void PutCode(uint32_t code, int bits) {
    // The reader builds a code up from its first bit, so the top bit must leave first: 110 is
    // reversed to 011 and then packed from the low end.
    uint32_t r = 0;
    for (int i = 0; i < bits; ++i) r |= ((code >> i) & 1u) << (bits - 1 - i);
    Put(r, bits);
  }
  std::string Finish() {
    // A partly filled last byte is padded with zero bits.
    if (used_ > 0) out_ += static_cast<char>(acc_ & 0xff);
    acc_ = 0;
    used_ = 0;
    return std::move(out_);
  }

 private:
  std::string out_;
  uint64_t acc_ = 0;
  int used_ = 0;
};

// Code lengths for `freq`, none longer than `limit`. Every used symbol gets a code; with fewer
// than two used, a second one is given a code too, so the code is complete.
std::vector<uint8_t> CodeLengths(std::vector<uint32_t> freq, int limit) {
  size_t used = 0;
  for (uint32_t f : freq) used += f > 0;
  for (size_t i = 0; used < 2 && i < freq.size(); ++i)
    if (freq[i] == 0) freq[i] = 1, ++used;
  std::vector<uint8_t> lengths(freq.size(), 0);
  const size_t n = freq.size();
  // Joining n symbols makes at most n - 1 parents, so 2n slots are enough. The 64-bit weights keep
  // sums of 32-bit counts from overflowing.
  std::vector<uint64_t> weight(n * 2);
  std::vector<int> parent(n * 2);
  std::vector<bool> done(n * 2);
  for (;;) {
    // Nodes 0..n-1 are symbols, parents follow; the two lightest open nodes join each time (a
    // few hundred symbols at most, so a plain search does).
    size_t nodes = n, open = 0;
    for (size_t i = 0; i < n; ++i) {
      weight[i] = freq[i];
      parent[i] = -1;
      done[i] = freq[i] == 0;
      open += freq[i] > 0;
    }
    // Closes the lightest open node and returns it; ties go to the lowest index, so equal input
    // gives equal codes. At least one node must be open, or the result would index past the nodes
    // in use.
    auto lightest = [&]() {
      size_t best = nodes;
      for (size_t i = 0; i < nodes; ++i)
        if (!done[i] && (best == nodes || weight[i] < weight[best])) best = i;
      done[best] = true;
      return best;
    };
    for (; open > 1; --open) {
      const size_t a = lightest(), b = lightest();
      weight[nodes] = weight[a] + weight[b];
      parent[nodes] = -1;
      done[nodes] = false;
      parent[a] = parent[b] = static_cast<int>(nodes);
      ++nodes;
    }
    int longest = 0;
    for (size_t i = 0; i < n; ++i) {
      if (freq[i] == 0) continue;
      int depth = 0;
      // A symbol's code length is its number of steps up to the root. Counts 5, 2, 1, 1 join as
      // 1+1, 2+2 and 4+5, giving lengths 1, 2, 3, 3.
      for (int p = parent[i]; p >= 0; p = parent[static_cast<size_t>(p)]) ++depth;
      lengths[i] = static_cast<uint8_t>(depth);
      longest = std::max(longest, depth);
    }
    if (longest <= limit) return lengths;
    // Halving rounds up, so a used symbol never falls to zero and loses its code. Repeated rounds
    // end with all counts at 1, a balanced tree that fits: 9 bits at most for 286 symbols, 5 for
    // 19.
    for (uint32_t& f : freq)
      if (f > 0) f = (f + 1) / 2;  // flatter counts make a shallower tree
  }
}

// Canonical codes from code lengths.
std::vector<uint16_t> Codes(const std::vector<uint8_t>& lengths) {
  std::array<uint16_t, kMaxBits + 2> count{}, next{};
  for (uint8_t l : lengths) ++count[l];
  // Unused symbols have length 0 and must not push the first one-bit code upwards.
  count[0] = 0;
  uint16_t code = 0;
  for (int bits = 1; bits <= kMaxBits; ++bits) {
    // Each length starts where the shorter codes left off, shifted by one bit. Lengths 1, 2, 3, 3
    // give 0, 10, 110, 111, so the lengths alone are enough for a reader to rebuild the codes.
    code = static_cast<uint16_t>((code + count[static_cast<size_t>(bits - 1)]) << 1);
    next[static_cast<size_t>(bits)] = code;
  }
  std::vector<uint16_t> codes(lengths.size(), 0);
  for (size_t i = 0; i < lengths.size(); ++i)
    if (lengths[i]) codes[i] = next[lengths[i]]++;
  return codes;
}

// Both fields fit in 16 bits because FindRepeats stops at length 258 and distance 32767.
struct Token {
  uint16_t length;    // 0 for a literal
  uint16_t distance;  // or the literal byte
};

// Greedy search: each position takes the longest repeat among earlier positions with the same
// three-byte hash. `head` holds the newest position for a hash and `prev`, a ring of one window,
// links each position to the one before it.
std::vector<Token> FindRepeats(std::string_view data) {
  std::vector<Token> tokens;
  const auto* p = reinterpret_cast<const uint8_t*>(data.data());
  const size_t n = data.size();
  constexpr size_t kHashSize = 1 << 15;
  std::vector<int64_t> head(kHashSize, -1), prev(kWindow, -1);
  auto hash = [&](size_t i) { return ((p[i] << 10) ^ (p[i + 1] << 5) ^ p[i + 2]) & (kHashSize - 1); };
  auto insert = [&](size_t i) {
    // The last two positions have no three bytes to hash, and reading them would run past the end.
    if (i + kMinMatch > n) return;
    const size_t h = hash(i);
    prev[i % kWindow] = head[h];
    head[h] = static_cast<int64_t>(i);
  };
  size_t i = 0;
  while (i < n) {
    size_t bestLen = 0, bestDist = 0;
    if (i + kMinMatch <= n) {
      int64_t cand = head[hash(i)];
      const size_t maxLen = std::min<size_t>(kMaxMatch, n - i);
      // Candidates run from newest to oldest, and only a strictly longer one replaces the best, so
      // equal lengths keep the shortest distance. A hash collision costs just a comparison, since
      // the bytes themselves are checked.
      for (int chain = 0; cand >= 0 && chain < kMaxChain; ++chain) {
        const size_t c = static_cast<size_t>(cand);
        // Older positions have lost their ring slot or are about to, so their links can't be
        // followed.
        if (i - c > kWindow - 1) break;
        // The match may run past i into the bytes it is describing: "aaaaa" becomes the literal a
        // and then length 4 at distance 1.
        size_t len = 0;
        while (len < maxLen && p[c + len] == p[i + len]) ++len;
        if (len > bestLen) {
          bestLen = len;
          bestDist = i - c;
          if (len == maxLen) break;
        }
        const int64_t older = prev[c % kWindow];
        if (older >= cand) break;  // the slot was reused by a newer position
        cand = older;
      }
    }
    if (bestLen >= kMinMatch) {
      tokens.push_back({static_cast<uint16_t>(bestLen), static_cast<uint16_t>(bestDist)});
      // Positions inside the repeat are entered as well, so a later repeat can start in the middle
      // of this one.
      for (size_t k = 0; k < bestLen; ++k) insert(i + k);
      i += bestLen;
    } else {
      tokens.push_back({0, p[i]});
      insert(i);
      ++i;
    }
  }
  return tokens;
}

// Finds the last base not above the length. The length must be at least 3, or the search would
// step below index 0; DistanceSymbol likewise needs at least 1.
int LengthSymbol(int length) {
  int s = 28;
  while (kLenBase[static_cast<size_t>(s)] > length) --s;
  return s;
}
int DistanceSymbol(int distance) {
  int s = 29;
  while (kDistBase[static_cast<size_t>(s)] > distance) --s;
  return s;
}

// ---- reading ----

struct Huffman {
  std::array<int16_t, kMaxBits + 1> count{};
  std::array<int16_t, 288> symbol{};
};

// 0 for a complete code, above 0 for an incomplete one, below 0 for an over-subscribed one.
int Build(Huffman& h, const uint8_t* lengths, int n) {
  h.count.fill(0);
  for (int i = 0; i < n; ++i) ++h.count[lengths[i]];
  if (h.count[0] == n) return 1;  // no codes at all: incomplete
  // `left` is the number of codes still free at this length; it doubles with each added bit.
  // Lengths 1, 2, 3, 3 leave 1, 1, 0, which is complete. An over-subscribed set returns before
  // `symbol` is filled, so such a table must not be decoded with.
  int left = 1;
  for (int len = 1; len <= kMaxBits; ++len) {
    left <<= 1;
    left -= h.count[static_cast<size_t>(len)];
    if (left < 0) return left;
  }
  std::array<int16_t, kMaxBits + 1> offs{};
  for (int len = 1; len < kMaxBits; ++len)
    offs[static_cast<size_t>(len + 1)] = static_cast<int16_t>(offs[static_cast<size_t>(len)] + h.count[static_cast<size_t>(len)]);
  for (int i = 0; i < n; ++i)
    if (lengths[i]) h.symbol[static_cast<size_t>(offs[lengths[i]]++)] = static_cast<int16_t>(i);
  return left;
}

// An incomplete code is allowed only when it has at most one code, of one bit (what a block with
// a single distance, or none, sends).
bool Acceptable(int built, const Huffman& h, int n) { return built == 0 || (built > 0 && n == h.count[0] + h.count[1]); }

class BitReader {
 public:
  explicit BitReader(std::string_view in) : in_(in) {}
  bool failed() const { return failed_; }
  // Takes bytes only when needed, so fewer than 8 bits are left over after a successful read.
  // Running out sets a flag that stays set and yields 0, which lets callers do several reads and
  // check failed() once.
  uint32_t Bits(int need) {
    uint64_t value = acc_;
    while (used_ < need) {
      if (pos_ >= in_.size()) {
        failed_ = true;
        return 0;
      }
      value |= static_cast<uint64_t>(static_cast<uint8_t>(in_[pos_++])) << used_;
      used_ += 8;
    }
    acc_ = value >> need;
    used_ -= need;
    return static_cast<uint32_t>(value & ((1ull << need) - 1));
  }
  // Drops the rest of the current byte; whole bytes are never held back, so none are lost.
  void ToByte() {
    acc_ = 0;
    used_ = 0;
  }
  bool Take(size_t n, std::string_view& out) {
    // Subtracting from the size, rather than adding n to pos_, can't overflow.
    if (in_.size() - pos_ < n) return failed_ = true, false;
    out = in_.substr(pos_, n);
    pos_ += n;
    return true;
  }
  size_t left() const { return in_.size() - pos_; }
  // -1 when no code matches (or the stream ran out).
  int Decode(const Huffman& h) {
    // `first` is the first code of the current length and `index` its place in `symbol`. With
    // lengths 1, 2, 3, 3, the bits 110 pass lengths 1 and 2, then meet first = 6 and index = 2,
    // giving the third symbol.
    int code = 0, first = 0, index = 0;
    for (int len = 1; len <= kMaxBits; ++len) {
      code |= static_cast<int>(Bits(1));
      if (failed_) return -1;
      const int count = h.count[static_cast<size_t>(len)];
      if (code - count < first) return h.symbol[static_cast<size_t>(index + (code - first))];
      index += count;
      first += count;
      first <<= 1;
      code <<= 1;
    }
    return -1;
  }

 private:
  std::string_view in_;
  size_t pos_ = 0;
  uint64_t acc_ = 0;
  int used_ = 0;
  bool failed_ = false;
};

const char* kCut = "the data is cut short";
const char* kTooLong = "it unpacks to more than its bound";

// Unpacks one block's symbols up to its end code. The output never exceeds maxBytes on entry or
// after a step, so maxBytes - out.size() can't wrap around.
bool Codes(BitReader& in, const Huffman& lit, const Huffman& dist, size_t maxBytes, std::string& out, std::string& error) {
  for (;;) {
    int symbol = in.Decode(lit);
    if (symbol < 0) return error = in.failed() ? kCut : "a code that means nothing", false;
    if (symbol == 256) return true;
    if (symbol < 256) {
      if (out.size() >= maxBytes) return error = kTooLong, false;
      out += static_cast<char>(symbol);
      continue;
    }
    symbol -= 257;
    if (symbol >= 29) return error = "a length code out of range", false;
    // A failed read here needs no check of its own: the flag stays set and the next Decode returns
    // -1.
    const size_t len = kLenBase[static_cast<size_t>(symbol)] + in.Bits(kLenExtra[static_cast<size_t>(symbol)]);
    const int d = in.Decode(dist);
    if (d < 0 || d >= 30) return error = in.failed() ? kCut : "a distance code out of range", false;
    const size_t distance = kDistBase[static_cast<size_t>(d)] + in.Bits(kDistExtra[static_cast<size_t>(d)]);
    if (in.failed()) return error = kCut, false;
    if (distance > out.size()) return error = "a repeat reaches before the start", false;
    if (len > maxBytes - out.size()) return error = kTooLong, false;
    const size_t from = out.size() - distance;
    // Copied byte by byte because a repeat may overlap its own output: distance 1 and length 4
    // after "a" read bytes this loop has just added.
    for (size_t k = 0; k < len; ++k) out += out[from + k];
  }
}

}  // namespace

std::string RawDeflate::Compress(std::string_view data) {
  const std::vector<Token> tokens = FindRepeats(data);
  std::vector<uint32_t> litFreq(kLitCodes, 0), distFreq(kDistCodes, 0);
  for (const Token& t : tokens) {
    if (t.length == 0) {
      ++litFreq[t.distance];
    } else {
      ++litFreq[static_cast<size_t>(257 + LengthSymbol(t.length))];
      ++distFreq[static_cast<size_t>(DistanceSymbol(t.distance))];
    }
  }
  // The end code occurs once, and counting it guarantees it a code even for empty input.
  litFreq[256] = 1;
  const std::vector<uint8_t> litLen = CodeLengths(litFreq, kMaxBits);
  const std::vector<uint8_t> distLen = CodeLengths(distFreq, kMaxBits);
  // Trailing symbols without a code are left out, down to the smallest counts the header can
  // express.
  int nlit = kLitCodes, ndist = kDistCodes;
  while (nlit > 257 && litLen[static_cast<size_t>(nlit - 1)] == 0) --nlit;
  while (ndist > 1 && distLen[static_cast<size_t>(ndist - 1)] == 0) --ndist;

  // Both code lengths in one run, packed with the repeat codes 16 (last length again), 17 and 18
  // (zeros).
  std::vector<uint8_t> all(litLen.begin(), litLen.begin() + nlit);
  all.insert(all.end(), distLen.begin(), distLen.begin() + ndist);
  struct Rle {
    uint8_t symbol, extra;
  };
  std::vector<Rle> rle;
  // Runs may cross from the literal lengths into the distance lengths, as Inflate reads both as
  // one list. Eight lengths of 5 become a plain 5, a 16 repeating it six times, and another plain
  // 5.
  for (size_t i = 0; i < all.size();) {
    size_t run = 1;
    while (i + run < all.size() && all[i + run] == all[i]) ++run;
    if (all[i] == 0 && run >= 3) {
      // 138 is the most an 18 can carry: 11 plus 127 in seven bits. 17 covers 3 to 10 zeros.
      const size_t n = std::min<size_t>(run, 138);
      rle.push_back(n >= 11 ? Rle{18, static_cast<uint8_t>(n - 11)} : Rle{17, static_cast<uint8_t>(n - 3)});
      i += n;
    } else if (all[i] != 0 && run >= 4) {
      rle.push_back({all[i], 0});
      const size_t n = std::min<size_t>(run - 1, 6);
      rle.push_back({16, static_cast<uint8_t>(n - 3)});
      i += 1 + n;
    } else {
      rle.push_back({all[i], 0});
      ++i;
    }
  }
  std::vector<uint32_t> clFreq(kCodeLenCodes, 0);
  for (const Rle& r : rle) ++clFreq[r.symbol];
  const std::vector<uint8_t> clLen = CodeLengths(clFreq, kMaxCodeLenBits);
  // Trimmed from the end of the sending order, not by symbol number; Inflate takes the omitted
  // ones as 0.
  int ncl = kCodeLenCodes;
  while (ncl > 4 && clLen[kCodeLenOrder[static_cast<size_t>(ncl - 1)]] == 0) --ncl;

  const std::vector<uint16_t> litCode = Codes(litLen), distCode = Codes(distLen), clCode = Codes(clLen);
  BitWriter w;
  w.Put(1, 1);  // the last block
  w.Put(2, 2);  // with codes of its own
  w.Put(static_cast<uint32_t>(nlit - 257), 5);
  w.Put(static_cast<uint32_t>(ndist - 1), 5);
  w.Put(static_cast<uint32_t>(ncl - 4), 4);
  for (int i = 0; i < ncl; ++i) w.Put(clLen[kCodeLenOrder[static_cast<size_t>(i)]], 3);
  for (const Rle& r : rle) {
    w.PutCode(clCode[r.symbol], clLen[r.symbol]);
    if (r.symbol == 16) w.Put(r.extra, 2);
    if (r.symbol == 17) w.Put(r.extra, 3);
    if (r.symbol == 18) w.Put(r.extra, 7);
  }
  for (const Token& t : tokens) {
    if (t.length == 0) {
      w.PutCode(litCode[t.distance], litLen[t.distance]);
      continue;
    }
    // Length 20 falls under base 19, so symbol 269 is followed by 1 in two bits. Distance 100
    // falls under base 97: symbol 13, then 3 in five bits.
    const int ls = LengthSymbol(t.length);
    w.PutCode(litCode[static_cast<size_t>(257 + ls)], litLen[static_cast<size_t>(257 + ls)]);
    w.Put(static_cast<uint32_t>(t.length - kLenBase[static_cast<size_t>(ls)]), kLenExtra[static_cast<size_t>(ls)]);
    const int ds = DistanceSymbol(t.distance);
    w.PutCode(distCode[static_cast<size_t>(ds)], distLen[static_cast<size_t>(ds)]);
    w.Put(static_cast<uint32_t>(t.distance - kDistBase[static_cast<size_t>(ds)]), kDistExtra[static_cast<size_t>(ds)]);
  }
  w.PutCode(litCode[256], litLen[256]);
  return w.Finish();
}

// On failure `out` keeps what was unpacked before the error; `error` is set only then.
bool RawDeflate::Inflate(std::string_view stream, size_t maxBytes, std::string& out, std::string& error) {
  out.clear();
  BitReader in(stream);
  bool last = false;
  while (!last) {
    last = in.Bits(1) != 0;
    const uint32_t type = in.Bits(2);
    if (in.failed()) return error = kCut, false;
    if (type == 0) {
      in.ToByte();
      std::string_view head, body;
      if (!in.Take(4, head)) return error = kCut, false;
      const auto byte = [&](int i) { return static_cast<uint32_t>(static_cast<uint8_t>(head[static_cast<size_t>(i)])); };
      const uint32_t len = byte(0) | byte(1) << 8, nlen = byte(2) | byte(3) << 8;
      // The second number is the first with its bits flipped: length 5 comes with 0xFFFA.
      if (len != (~nlen & 0xffff)) return error = "a stored block's length does not check", false;
      if (!in.Take(len, body)) return error = kCut, false;
      if (body.size() > maxBytes - out.size())
        return error = kTooLong, false;
      out += body;
      continue;
    }
    Huffman lit, dist;
    std::array<uint8_t, 320> lengths{};
    if (type == 1) {
      for (int i = 0; i < 288; ++i) lengths[static_cast<size_t>(i)] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
      Build(lit, lengths.data(), 288);
      std::fill(lengths.begin(), lengths.begin() + 30, 5);
      // Thirty five-bit codes leave two patterns unused. The incomplete result is expected here,
      // and Decode returns -1 for those two.
      Build(dist, lengths.data(), 30);
    } else if (type == 2) {
      const int nlit = static_cast<int>(in.Bits(5)) + 257, ndist = static_cast<int>(in.Bits(5)) + 1;
      const int ncl = static_cast<int>(in.Bits(4)) + 4;
      if (nlit > kLitCodes || ndist > kDistCodes) return error = "too many codes in a block", false;
      // The array first holds the lengths of the code that packs the others; Build copies what it
      // needs into `cl` before the loop below overwrites them.
      for (int i = 0; i < kCodeLenCodes; ++i)
        lengths[kCodeLenOrder[static_cast<size_t>(i)]] = i < ncl ? static_cast<uint8_t>(in.Bits(3)) : 0;
      if (in.failed()) return error = kCut, false;
      Huffman cl;
      if (Build(cl, lengths.data(), kCodeLenCodes) != 0) return error = "a block's code lengths are malformed", false;
      int index = 0;
      while (index < nlit + ndist) {
        const int symbol = in.Decode(cl);
        if (symbol < 0) return error = in.failed() ? kCut : "a code length that means nothing", false;
        if (symbol < 16) {
          lengths[static_cast<size_t>(index++)] = static_cast<uint8_t>(symbol);
          continue;
        }
        uint8_t repeat = 0;
        int times = 0;
        if (symbol == 16) {
          if (index == 0) return error = "a repeat before any code length", false;
          repeat = lengths[static_cast<size_t>(index - 1)];
          times = 3 + static_cast<int>(in.Bits(2));
        } else if (symbol == 17) {
          times = 3 + static_cast<int>(in.Bits(3));
        } else {
          times = 11 + static_cast<int>(in.Bits(7));
        }
        if (in.failed()) return error = kCut, false;
        // Keeps writes within nlit + ndist, at most 316 of the array's 320 entries.
        if (index + times > nlit + ndist) return error = "code lengths run past their count", false;
        while (times-- > 0) lengths[static_cast<size_t>(index++)] = repeat;
      }
      if (lengths[256] == 0) return error = "a block without an end code", false;
      if (!Acceptable(Build(lit, lengths.data(), nlit), lit, nlit)) return error = "a block's literal code is malformed", false;
      if (!Acceptable(Build(dist, lengths.data() + nlit, ndist), dist, ndist))
        return error = "a block's distance code is malformed", false;
    } else {
      return error = "a block of an unknown kind", false;
    }
    if (!Codes(in, lit, dist, maxBytes, out, error)) return false;
  }
  // Spare bits in the final byte are ignored, but a whole unread byte is an error.
  if (in.left() > 0) return error = "data follows the last block", false;
  return true;
}

}  // namespace platform

/*
 * Compresses bytes into a zlib stream made of a single deflate block using the fixed Huffman
 * codes. deflate_fixed walks the input greedily. At each position MatchFinder proposes the longest
 * earlier repeat, written as a length/distance pair by write_match; otherwise the byte is written
 * as a literal. Every consumed position is then inserted into the hash chains so later data can
 * match it. BitWriter packs the bits, and zlib_compress wraps the block with a two-byte header and
 * the input's Adler-32.
 */
#include "format/deflate.h"

#include <algorithm>
#include <array>

namespace assetgen {

namespace {

constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;
constexpr int kWindow = 32768;
// The head table has 1 << 15 slots, one for each hash value.
constexpr int kHashBits = 15;
// Caps how many chain entries one search tries, bounding the work per position at the cost of
// sometimes missing a longer match further back.
constexpr int kChainLimit = 64;
constexpr int kEndOfBlock = 256;

// Base lengths for symbols 257 to 285. A length takes the last slot whose base does not exceed it
// and stores the remainder in kLengthExtra bits: for example, 12 takes slot 8 (base 11), so it is
// symbol 265 with one extra bit of value 1.
constexpr std::array<int, 29> kLengthBase{3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                          15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                          67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// The same scheme for distances, written as 5-bit codes: for example, distance 6 takes slot 4
// (base 5) with one extra bit of value 1.
constexpr std::array<int, 30> kDistanceBase{
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                             6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Packs bits least significant first, as deflate stores everything but the
// Huffman codes themselves.
class BitWriter {
 public:
  void bits(std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i)
      bit((value >> i) & 1);
  }
  // A Huffman code goes most significant bit first.
  void code(std::uint32_t value, int length) {
    for (int i = length - 1; i >= 0; --i)
      bit((value >> i) & 1);
  }
  std::vector<std::uint8_t> take() { return std::move(bytes_); }

 private:
  // A new zero byte is started whenever the last one is full, so the final byte ends up
  // zero-padded; each byte fills from bit 0 upward.
  void bit(std::uint32_t b) {
    if (used_ == 0) bytes_.push_back(0);
    bytes_.back() = static_cast<std::uint8_t>(bytes_.back() | (b << used_));
    used_ = (used_ + 1) % 8;
  }

  std::vector<std::uint8_t> bytes_;
  int used_ = 0;
};

// The fixed literal/length code of deflate.
void write_symbol(BitWriter& out, int symbol) {
  // Fixed code ranges: 0-143 get 8-bit codes from 0x30, 144-255 get 9-bit codes from 0x190,
  // 256-279 get 7-bit codes from 0, and the rest get 8-bit codes from 0xC0. For example, byte 65
  // is written as 0x71 in 8 bits.
  if (symbol < 144)
    out.code(0x30 + symbol, 8);
  else if (symbol < 256)
    out.code(0x190 + symbol - 144, 9);
  else if (symbol < 280)
    out.code(symbol - 256, 7);
  else
    out.code(0xC0 + symbol - 280, 8);
}

template <std::size_t N>
int table_slot(const std::array<int, N>& bases, int value) {
  // Bases are ascending, so upper_bound finds the first base above value and the slot before it is
  // the answer; 258 equals the last length base and lands in slot 28, which has no extra bits.
  return static_cast<int>(std::upper_bound(bases.begin(), bases.end(), value) - bases.begin()) - 1;
}

void write_match(BitWriter& out, int length, int distance) {
  const int length_slot = table_slot(kLengthBase, length);
  write_symbol(out, 257 + length_slot);
  out.bits(static_cast<std::uint32_t>(length - kLengthBase[length_slot]),
           kLengthExtra[length_slot]);
  const int distance_slot = table_slot(kDistanceBase, distance);
  // Every fixed distance code is 5 bits, sent most significant bit first like the other codes.
  out.code(static_cast<std::uint32_t>(distance_slot), 5);
  out.bits(static_cast<std::uint32_t>(distance - kDistanceBase[distance_slot]),
           kDistanceExtra[distance_slot]);
}

// Hash chains over the three bytes at each position.
class MatchFinder {
 public:
  // data_ is a view of the caller's bytes, which must outlive the finder. head_ maps each hash to
  // the newest position inserted with it (-1 for none), and previous_[p] links p to the earlier
  // position with the same hash, so each chain runs newest to oldest.
  explicit MatchFinder(std::span<const std::uint8_t> data)
      : data_(data), head_(1 << kHashBits, -1), previous_(data.size(), -1) {}

  void insert(int position) {
    // The last two positions have fewer than three bytes to hash and are never inserted.
    if (position + kMinMatch > static_cast<int>(data_.size())) return;
    const std::uint32_t h = hash(position);
    previous_[static_cast<std::size_t>(position)] = head_[h];
    head_[h] = position;
  }

  // The longest earlier repeat of the bytes at `position` (length 0 if none
  // reaches kMinMatch); the nearest wins a tie.
  std::pair<int, int> longest(int position) const {
    // The limit stops the comparison at 258 bytes and at the end of the data; a match may run into
    // the bytes at position itself, which deflate allows.
    const int limit = std::min(kMaxMatch, static_cast<int>(data_.size()) - position);
    // This early return also keeps hash from reading past the end.
    if (limit < kMinMatch) return {0, 0};
    int best_length = 0;
    int best_distance = 0;
    int candidate = head_[hash(position)];
    for (int steps = 0; candidate >= 0 && steps < kChainLimit; ++steps) {
      // Chains run newest to oldest, so once one candidate is more than 32768 back, every later
      // one is too.
      if (position - candidate > kWindow) break;
      int length = 0;
      while (length < limit && data_[static_cast<std::size_t>(candidate + length)] ==
                                   data_[static_cast<std::size_t>(position + length)])
        ++length;
      // Strictly greater keeps the first, and so nearest, of equal-length candidates; a hash
      // collision simply compares short and loses.
      if (length > best_length) {
        best_length = length;
        best_distance = position - candidate;
        // Nothing can be longer than the limit, so the search stops here.
        if (length == limit) break;
      }
      candidate = previous_[static_cast<std::size_t>(candidate)];
    }
    return best_length >= kMinMatch ? std::pair{best_length, best_distance} : std::pair{0, 0};
  }

 private:
  std::uint32_t hash(int position) const {
    const auto p = static_cast<std::size_t>(position);
    const std::uint32_t v =
        (std::uint32_t{data_[p]} << 16) | (std::uint32_t{data_[p + 1]} << 8) | data_[p + 2];
    // Multiplies the 24-bit value of the three bytes and keeps its top kHashBits bits as the slot
    // index.
    return (v * 2654435761u) >> (32 - kHashBits);
  }

  std::span<const std::uint8_t> data_;
  std::vector<int> head_;
  std::vector<int> previous_;
};

std::uint32_t adler32(std::span<const std::uint8_t> data) {
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (const std::uint8_t byte : data) {
    // Both sums are kept modulo 65521, as Adler-32 requires.
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  // b goes in the high half and a in the low half, so empty input gives 1.
  return (b << 16) | a;
}

std::vector<std::uint8_t> deflate_fixed(std::span<const std::uint8_t> data) {
  BitWriter out;
  out.bits(1, 1);  // the last block
  out.bits(1, 2);  // fixed Huffman codes
  MatchFinder finder(data);
  const int size = static_cast<int>(data.size());
  // position advances inside the loop body, by one for a literal or by the whole length for a
  // match.
  for (int position = 0; position < size;) {
    const auto [length, distance] = finder.longest(position);
    if (length == 0) {
      write_symbol(out, data[static_cast<std::size_t>(position)]);
      finder.insert(position++);
      continue;
    }
    write_match(out, length, distance);
    // Every covered position is inserted, not just the first, so later data can match inside this
    // repeat; position ends just past the match.
    for (int end = position + length; position < end; ++position)
      finder.insert(position);
  }
  // The end-of-block symbol closes the only block.
  write_symbol(out, kEndOfBlock);
  return out.take();
}

}  // namespace

std::vector<std::uint8_t> zlib_compress(std::span<const std::uint8_t> data) {
  std::vector<std::uint8_t> stream{0x78, 0x01};  // deflate, 32 KiB window, check bits
  const std::vector<std::uint8_t> block = deflate_fixed(data);
  stream.insert(stream.end(), block.begin(), block.end());
  const std::uint32_t check = adler32(data);
  // The checksum is stored most significant byte first, unlike the bit-packed block before it.
  for (int shift = 24; shift >= 0; shift -= 8)
    stream.push_back(static_cast<std::uint8_t>(check >> shift));
  return stream;
}

}  // namespace assetgen

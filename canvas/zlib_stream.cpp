/*
 * Compresses bytes into a single fixed-code deflate block wrapped as a zlib stream. ZlibCompress
 * walks the input once, asks MatchFinder for an earlier occurrence, measures it with MatchLength,
 * and emits either a match or a literal through one BitWriter. The writer and ZlibCompress append
 * to the same vector, so the bits must be flushed before the checksum bytes follow. A position
 * enters the finder only after its own lookup, otherwise it would match itself at distance 0.
 */
#include "canvas/zlib_stream.h"

#include <algorithm>
#include <array>
#include <memory>

namespace canvas {
namespace {

constexpr std::size_t kWindow = 32768;
constexpr std::size_t kMinMatch = 3;
constexpr std::size_t kMaxMatch = 258;

// Bits go out least significant first; Huffman codes are sent from their top bit.
class BitWriter {
 public:
  explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}

  // Fewer than 8 bits stay pending between calls. The value is not masked, so it must fit in count
  // bits or it would corrupt the bits that follow.
  void Put(std::uint32_t value, int count) {
    buffer_ |= static_cast<std::uint64_t>(value) << pending_;
    pending_ += count;
    while (pending_ >= 8) {
      out_.push_back(static_cast<std::uint8_t>(buffer_ & 0xFF));
      buffer_ >>= 8;
      pending_ -= 8;
    }
  }

  // Reverses the code so that Put's low-bit-first order sends its top bit first: 110 of length 3
  // becomes 011.
  void PutCode(std::uint32_t code, int length) {
    std::uint32_t reversed = 0;
    for (int i = 0; i < length; ++i) reversed |= ((code >> i) & 1u) << (length - 1 - i);
    Put(reversed, length);
  }

  // Pads the last partial byte with zero bits, so whatever is appended next starts on a byte
  // boundary.
  void Flush() {
    if (pending_ > 0) out_.push_back(static_cast<std::uint8_t>(buffer_ & 0xFF));
    buffer_ = 0;
    pending_ = 0;
  }

 private:
  std::vector<std::uint8_t>& out_;
  std::uint64_t buffer_ = 0;
  int pending_ = 0;
};

// The fixed literal/length code of RFC 1951, 3.2.6.
void PutSymbol(BitWriter& bits, std::uint32_t symbol) {
  if (symbol <= 143) {
    bits.PutCode(0x30 + symbol, 8);
  } else if (symbol <= 255) {
    bits.PutCode(0x190 + (symbol - 144), 9);
  } else if (symbol <= 279) {
    bits.PutCode(symbol - 256, 7);
  } else {
    bits.PutCode(0xC0 + (symbol - 280), 8);
  }
}

// Length 258 has its own last entry with no extra bits, so it never uses the 227 entry.
constexpr std::array<std::uint16_t, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                       31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> kDistanceBase = {1,    2,    3,    4,    5,    7,     9,     13,    17,  25,
                                                         33,   49,   65,   97,   129,  193,   257,   385,   513, 769,
                                                         1025, 1537, 2049, 3073, 4097, 6145,  8193,  12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                         6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// The last code whose base is at most value.
template <std::size_t N>
std::size_t CodeFor(const std::array<std::uint16_t, N>& bases, std::size_t value) {
  // The value must be at least the first base, or the subtraction wraps. Length 20 gives index 12,
  // whose base is 19.
  return static_cast<std::size_t>(std::upper_bound(bases.begin(), bases.end(), value) - bases.begin()) - 1;
}

// Length 20 at distance 100 goes out as symbol 269 with extra 1 in 2 bits, then distance code 13
// with extra 3 in 5 bits.
void PutMatch(BitWriter& bits, std::size_t length, std::size_t distance) {
  const std::size_t length_code = CodeFor(kLengthBase, length);
  PutSymbol(bits, static_cast<std::uint32_t>(257 + length_code));
  bits.Put(static_cast<std::uint32_t>(length - kLengthBase[length_code]), kLengthExtra[length_code]);
  const std::size_t distance_code = CodeFor(kDistanceBase, distance);
  bits.PutCode(static_cast<std::uint32_t>(distance_code), 5);
  bits.Put(static_cast<std::uint32_t>(distance - kDistanceBase[distance_code]), kDistanceExtra[distance_code]);
}

// The two ranges may overlap: in a run of equal bytes, distance 1 can still match up to 258 bytes.
std::size_t MatchLength(std::span<const std::uint8_t> data, std::size_t from, std::size_t earlier) {
  const std::size_t limit = std::min(kMaxMatch, data.size() - from);
  std::size_t length = 0;
  while (length < limit && data[earlier + length] == data[from + length]) ++length;
  return length;
}

class MatchFinder {
 public:
  MatchFinder() { last_seen_.fill(kNone); }

  // The latest earlier position whose three bytes hash like those at position.
  std::size_t Candidate(std::span<const std::uint8_t> data, std::size_t position) const {
    return last_seen_[Hash(data, position)];
  }
  // The last two positions have no three bytes to hash and are skipped.
  void Insert(std::span<const std::uint8_t> data, std::size_t position) {
    if (position + kMinMatch <= data.size()) last_seen_[Hash(data, position)] = position;
  }

  static constexpr std::size_t kNone = ~std::size_t{0};

 private:
  static constexpr int kHashBits = 15;
  static std::size_t Hash(std::span<const std::uint8_t> data, std::size_t position) {
    const std::uint32_t three = (std::uint32_t{data[position]} << 16) | (std::uint32_t{data[position + 1]} << 8) |
                                data[position + 2];
    // Keeps the top 15 bits as the table index. Collisions cost only a missed match, since
    // MatchLength compares the real bytes.
    return (three * 2654435761u) >> (32 - kHashBits);
  }

  std::array<std::size_t, std::size_t{1} << kHashBits> last_seen_{};
};

}  // namespace

std::uint32_t Adler32(std::span<const std::uint8_t> data) {
  constexpr std::uint32_t kModulus = 65521;
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  // Reducing at every step keeps both sums below 65521, so each fits its 16-bit half.
  for (const std::uint8_t byte : data) {
    a = (a + byte) % kModulus;
    b = (b + a) % kModulus;
  }
  return (b << 16) | a;
}

std::vector<std::uint8_t> ZlibCompress(std::span<const std::uint8_t> data, std::size_t row_length) {
  std::vector<std::uint8_t> out = {0x78, 0x01};  // deflate, 32 KiB window; the check bits make 0x7801 a multiple of 31
  BitWriter bits(out);
  bits.Put(1, 1);  // the final block
  bits.Put(1, 2);  // of the fixed codes

  // The table has 32768 entries, large for a stack, so it lives on the heap.
  auto finder = std::make_unique<MatchFinder>();
  std::size_t position = 0;
  while (position < data.size()) {
    std::size_t best_length = 0;
    std::size_t best_distance = 0;
    if (position + kMinMatch <= data.size()) {
      const std::size_t candidates[] = {finder->Candidate(data, position),
                                        row_length != 0 && position >= row_length ? position - row_length
                                                                                  : MatchFinder::kNone};
      for (const std::size_t earlier : candidates) {
        if (earlier == MatchFinder::kNone || position - earlier > kWindow) continue;
        const std::size_t length = MatchLength(data, position, earlier);
        // On a tie the hash candidate, tried first, is kept.
        if (length > best_length) {
          best_length = length;
          best_distance = position - earlier;
        }
      }
    }
    if (best_length >= kMinMatch) {
      PutMatch(bits, best_length, best_distance);
      // Positions inside the match are indexed too, so later repeats can begin there.
      for (std::size_t i = 0; i < best_length; ++i) finder->Insert(data, position + i);
      position += best_length;
    } else {
      PutSymbol(bits, data[position]);
      finder->Insert(data, position);
      ++position;
    }
  }
  PutSymbol(bits, 256);  // end of block
  bits.Flush();

  // The checksum covers the uncompressed input and is written high byte first.
  const std::uint32_t adler = Adler32(data);
  for (const int shift : {24, 16, 8, 0}) out.push_back(static_cast<std::uint8_t>(adler >> shift));
  return out;
}

}  // namespace canvas

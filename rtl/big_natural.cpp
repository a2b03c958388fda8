/*
 * Does exact unsigned arithmetic on a vector of 32-bit words, lowest first, carrying through
 * 64-bit intermediates. Zero is the empty vector, and the operations that could leave a zero word
 * on top strip it before returning, because size, bit length and comparison all trust the top
 * word. Decimal text is built up through MultiplyAdd, powers of five through operator*. Long
 * division alternates ShiftLeft(32) on the remainder with DivideToWord, which leaves the next
 * remainder in place.
 */
#include "rtl/big_natural.h"

#include <algorithm>
#include <bit>

namespace rtl {
namespace {

constexpr int kWordBits = 32;
// 10^9 is the largest power of ten below 2^32, so both a chunk's value and its scale fit a word.
constexpr std::size_t kDigitsPerChunk = 9;

std::uint32_t Low(std::uint64_t value) { return static_cast<std::uint32_t>(value); }
std::uint32_t High(std::uint64_t value) { return static_cast<std::uint32_t>(value >> kWordBits); }

}  // namespace

BigNatural::BigNatural(std::uint64_t value) {
  words_ = {Low(value), High(value)};
  DropLeadingZeroWords();
}

BigNatural BigNatural::FromDecimalDigits(std::string_view digits) {
  BigNatural result;
  // A word holds nine digits at a time, so a long text costs one pass per nine digits.
  result.words_.reserve(digits.size() / kDigitsPerChunk + 1);
  // The odd-sized chunk comes first, so that each later one is a full nine digits: 20 digits split
  // as 2, 9, 9.
  std::size_t chunk = digits.size() % kDigitsPerChunk;
  if (chunk == 0) chunk = kDigitsPerChunk;
  for (std::size_t start = 0; start < digits.size(); start += chunk, chunk = kDigitsPerChunk) {
    std::uint32_t value = 0;
    for (const char c : digits.substr(start, chunk)) value = value * 10 + static_cast<std::uint32_t>(c - '0');
    std::uint32_t scale = 1;
    for (std::size_t i = 0; i < chunk; ++i) scale *= 10;
    result.MultiplyAdd(scale, value);
  }
  return result;
}

BigNatural BigNatural::PowerOfFive(std::size_t exponent) {
  // 5^(2^i), made once: a power is then the product of the few that its bits pick.
  constexpr std::size_t kSquarings = 15;
  static const std::vector<BigNatural> kPowers = [] {
    std::vector<BigNatural> powers{BigNatural(5)};
    while (powers.size() < kSquarings) powers.push_back(powers.back() * powers.back());
    return powers;
  }();
  constexpr std::size_t kLargest = std::size_t{1} << (kSquarings - 1);

  BigNatural result(1);
  // Leaves an exponent below 2^14, so the bit loop stays inside the table. Exponent 13 (binary
  // 1101) then multiplies 5^1, 5^4 and 5^8.
  for (; exponent >= kLargest; exponent -= kLargest) result = result * kPowers.back();
  for (std::size_t i = 0; exponent != 0; ++i, exponent >>= 1) {
    if ((exponent & 1) != 0) result = result * kPowers[i];
  }
  return result;
}

std::size_t BigNatural::BitLength() const {
  if (words_.empty()) return 0;
  return (words_.size() - 1) * kWordBits + static_cast<std::size_t>(std::bit_width(words_.back()));
}

void BigNatural::MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
  // The addend enters as the first carry, so zero, having no words, still becomes the addend.
  std::uint64_t carry = addend;
  for (std::uint32_t& word : words_) {
    const std::uint64_t product = std::uint64_t{word} * factor + carry;
    word = Low(product);
    carry = High(product);
  }
  if (carry != 0) words_.push_back(Low(carry));
  DropLeadingZeroWords();
}

void BigNatural::ShiftLeft(std::size_t bits) {
  // Zero must stay empty: the insert below would give it zero words.
  if (words_.empty()) return;
  const std::size_t whole_words = bits / kWordBits;
  const int rest = static_cast<int>(bits % kWordBits);
  // A rest of 0 would shift a word right by its full 32 bits, which is undefined.
  if (rest != 0) {
    std::uint32_t carry = 0;
    for (std::uint32_t& word : words_) {
      const std::uint32_t next_carry = word >> (kWordBits - rest);
      word = (word << rest) | carry;
      carry = next_carry;
    }
    if (carry != 0) words_.push_back(carry);
  }
  words_.insert(words_.begin(), whole_words, 0);
}

void BigNatural::Subtract(const BigNatural& smaller) {
  std::uint32_t borrow = 0;
  for (std::size_t i = 0; i < words_.size(); ++i) {
    // Summed in 64 bits, since 0xFFFFFFFF plus a borrow is 2^32. {0, 1} - {1} borrows at the
    // lowest word and gives {0xFFFFFFFF}.
    const std::uint64_t subtrahend = std::uint64_t{i < smaller.words_.size() ? smaller.words_[i] : 0} + borrow;
    borrow = std::uint64_t{words_[i]} < subtrahend ? 1 : 0;
    words_[i] = Low((std::uint64_t{borrow} << kWordBits) + words_[i] - subtrahend);
    if (borrow == 0 && i + 1 >= smaller.words_.size()) break;
  }
  DropLeadingZeroWords();
}

std::uint32_t BigNatural::DivideToWord(const BigNatural& divisor) {
  const std::size_t n = divisor.words_.size();
  if (words_.size() < n) return 0;
  // With the divisor's high bit set, the estimate from the top words is at most two too
  // large (Knuth, The Art of Computer Programming, 4.3.1, Theorem B).
  const std::uint64_t top = (std::uint64_t{Word(n)} << kWordBits) | Word(n - 1);
  // The cap keeps the estimate within a word; it is never below the true digit, so correcting
  // downwards is enough.
  std::uint64_t digit = std::min<std::uint64_t>(top / divisor.words_.back(), 0xFFFFFFFFu);
  BigNatural product = divisor;
  product.MultiplyAdd(Low(digit), 0);
  while (product > *this) {
    product.Subtract(divisor);
    --digit;
  }
  Subtract(product);
  return Low(digit);
}

BigNatural operator*(const BigNatural& a, const BigNatural& b) {
  BigNatural product;
  if (a.IsZero() || b.IsZero()) return product;
  product.words_.assign(a.words_.size() + b.words_.size(), 0);
  for (std::size_t i = 0; i < a.words_.size(); ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < b.words_.size(); ++j) {
      // At most (2^32 - 1)^2 + 2 (2^32 - 1) = 2^64 - 1: no overflow.
      const std::uint64_t sum = std::uint64_t{a.words_[i]} * b.words_[j] + product.words_[i + j] + carry;
      product.words_[i + j] = Low(sum);
      carry = High(sum);
    }
    // Earlier rows reached only index i + b.words_.size() - 1, so this word is still untouched and
    // can be assigned.
    product.words_[i + b.words_.size()] = Low(carry);
  }
  product.DropLeadingZeroWords();
  return product;
}

std::strong_ordering operator<=>(const BigNatural& a, const BigNatural& b) {
  // More words means a larger number only because no top word is zero; equal sizes also keep
  // mismatch within b.
  if (a.words_.size() != b.words_.size()) return a.words_.size() <=> b.words_.size();
  // The first word from the top that differs decides (written out: the standard library of
  // the WebAssembly build has no lexicographical_compare_three_way).
  const auto [a_word, b_word] = std::mismatch(a.words_.rbegin(), a.words_.rend(), b.words_.rbegin());
  if (a_word == a.words_.rend()) return std::strong_ordering::equal;
  return *a_word <=> *b_word;
}

void BigNatural::DropLeadingZeroWords() {
  while (!words_.empty() && words_.back() == 0) words_.pop_back();
}

}  // namespace rtl

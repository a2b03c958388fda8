#pragma once
// Exact arithmetic on natural numbers of any size, just what decimal-to-binary
// conversion needs: building from decimal digits, powers of five, products, shifts,
// comparison, subtraction and short quotients. Words are 32 bits so that every product fits in 64 bits
// on any target.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace rtl {

class BigNatural {
 public:
  BigNatural() = default;  // zero
  explicit BigNatural(std::uint64_t value);

  // digits holds '0'...'9' only (an empty text is zero).
  static BigNatural FromDecimalDigits(std::string_view digits);
  static BigNatural PowerOfFive(std::size_t exponent);

  bool IsZero() const { return words_.empty(); }
  // Position of the highest one bit plus one; zero for zero.
  std::size_t BitLength() const;

  // *this = *this * factor + addend.
  void MultiplyAdd(std::uint32_t factor, std::uint32_t addend);
  void ShiftLeft(std::size_t bits);
  // *this -= smaller; smaller must not exceed *this.
  void Subtract(const BigNatural& smaller);
  // One digit of long division in base 2^32: returns floor(*this / divisor) and keeps the
  // remainder. The quotient must fit a word (*this < divisor × 2^32) and the divisor's
  // top word must have its high bit set.
  std::uint32_t DivideToWord(const BigNatural& divisor);

  friend BigNatural operator*(const BigNatural& a, const BigNatural& b);
  friend std::strong_ordering operator<=>(const BigNatural& a, const BigNatural& b);
  friend bool operator==(const BigNatural& a, const BigNatural& b) = default;

 private:
  std::uint32_t Word(std::size_t index) const { return index < words_.size() ? words_[index] : 0; }
  void DropLeadingZeroWords();

  std::vector<std::uint32_t> words_;  // least significant first; no zero word at the top
};

}  // namespace rtl

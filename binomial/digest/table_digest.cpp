// Prints a digest of the probability tables of a fixed set of (N, p): the same lines on
// every home the program is built for (x86 Linux, Windows under Wine, WebAssembly under
// Node.js) mean the same table bits, entry for entry, and the same errors. The test
// command compares the homes' lines (scripts/table-digests.sh).
//
// Each table's digest is FNV-1a (64 bits) over its entries in ascending k, an entry as its
// 64-bit significand and its binary exponent: the value's bits, whatever the storage of
// the number type around them. The counts of subnormal and zero entries show that the
// set reaches down through the subnormals.

#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

#include "binomial/binomial.h"
#include "rtl/extended_parts.h"
#include "rtl/text_to_number.h"

namespace {

struct Case {
  std::int32_t N;
  const char* p;  // as typed: the table of the p the program reads from this text
};

constexpr Case kCases[] = {
    {-1, "0.5"},     // empty: the axis alone
    {0, "0.5"},      {1, "0.5"}, {5, "0.5"}, {10, "0.3"}, {20, "0.95"},
    {100, "0.01"},   // small p: the upper tail falls far below the unit's normal range
    {1000, "0.25"},  {2000, "0.5"},
    {10000, "1e-4"},
    {16000, "0.3"},  // tails through the subnormals to zero at both ends
    {16378, "0.5"},  // the largest N whose coefficients all fit the extended range
    {16378, "0.4994"}, {16378, "0.5006"},  // p^N and (1 - p)^N among the subnormals
    {16378, "0.999"}, {16378, "1e-300"},
    {16379, "0.5"},  // the first N past it: the coefficient overflows
    {3, "0"},        // p outside (0, 1): the power's errors
    {3, "1.5"},
};

class Fnv1a {
 public:
  void Add(std::uint64_t word, int bytes) {
    for (int i = 0; i < bytes; ++i) {
      hash_ ^= (word >> (8 * i)) & 0xFF;
      hash_ *= 0x100000001B3;
    }
  }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xCBF29CE484222325;
};

std::string Describe(const Case& c) {
  try {
    const binomial::ProbabilityTable table = binomial::BinomialTable(c.N, rtl::StrToFloat(c.p));
    Fnv1a digest;
    int subnormal = 0;
    int zero = 0;
    for (const rtl::extended entry : table) {
      std::uint64_t significand = 0;
      int exponent = 0;
      rtl::Decompose(entry, significand, exponent);
      if (significand == 0) ++zero;
      else if (significand >> 63 == 0) ++subnormal;
      digest.Add(significand, 8);
      digest.Add(static_cast<std::uint16_t>(exponent), 2);
    }
    char line[160];
    std::snprintf(line, sizeof line, "%zu entries, %d subnormal, %d zero, digest %016llx", table.size(), subnormal,
                  zero, static_cast<unsigned long long>(digest.Value()));
    return line;
  } catch (const std::exception& error) {
    return std::string("error: ") + error.what();
  }
}

}  // namespace

int main() {
  for (const Case& c : kCases) std::printf("B(%d, %s): %s\n", static_cast<int>(c.N), c.p, Describe(c).c_str());
  return 0;
}

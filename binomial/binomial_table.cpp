#include "binomial/arithmetic_steps.h"
#include "binomial/binomial.h"
#include "rtl/errors.h"
#include "rtl/exponential.h"
#include "rtl/float_checks.h"

namespace binomial {

namespace {

// Powers of one base: a positive base has its logarithm taken once, every other base
// goes through the guards of GuardedPower, so values and errors stay those of GuardedPower.
// kBaseWithinZeroAndOne: the base is known to lie in (0, 1], where the powers need no checks.
template <bool kBaseWithinZeroAndOne>
class PowersOf {
 public:
  explicit PowersOf(rtl::extended base) : base_(base), through_logarithm_(base > 0) {
    if (through_logarithm_) log_base_ = rtl::Ln(base);
  }

  rtl::extended operator()(std::int32_t exponent) const {
    const auto b = static_cast<rtl::extended>(exponent);
    if constexpr (kBaseWithinZeroAndOne) return steps::PowerOfAtMostOneFromLogarithm(b, log_base_);
    return through_logarithm_ ? steps::PowerFromLogarithm(b, log_base_) : GuardedPower(base_, b);
  }

 private:
  rtl::extended base_;
  bool through_logarithm_;
  rtl::extended log_base_ = 0;
};

// The entries k = 0..N in the steps of the entry-by-entry formula. kPWithinZeroAndOne, for
// p in (0, 1): both bases, p and 1 - p, then lie in (0, 1], their powers within [0, 1], and a
// product with one of them is finite, at most the coefficient: only the coefficient's own
// step can raise, and the other checks, which took most of the time the table spent beside
// its exponentials, are left out. The values are the same either way.
template <bool kPWithinZeroAndOne>
void FillEntries(rtl::extended* entries, std::int32_t N, rtl::extended p) {
  const auto checked = [](rtl::extended result) {
    if constexpr (kPWithinZeroAndOne) return result;
    return rtl::Checked(result);
  };
  const PowersOf<kPWithinZeroAndOne> powers_of_p(p);
  // 1 - p of a finite p is finite; a p that is not fails at its first power, k = 0.
  const PowersOf<kPWithinZeroAndOne> powers_of_q(1 - p);
  rtl::extended coefficient = 1;  // C(N, k), carried from k - 1 by the running product's next step
  for (std::int32_t k = 0; k <= N; ++k) {
    const rtl::extended t = powers_of_p(k);
    if (k > 0) coefficient = steps::CoefficientStep(coefficient, N, k);
    const rtl::extended u = checked(coefficient * t);
    const rtl::extended v = powers_of_q(N - k);
    entries[k] = checked(v * u);
  }
}

}  // namespace

void FillBinomialTable(ProbabilityTable& table, rtl::extended p) {
  // The table holds at most 429,496,729 entries, so N and k stay within 32 bits.
  const auto N = static_cast<std::int32_t>(table.size()) - 1;
  if (p > 0 && p < 1)
    FillEntries<true>(table.data(), N, p);
  else
    FillEntries<false>(table.data(), N, p);
}

ProbabilityTable BinomialTable(std::int32_t N, rtl::extended p) {
  ProbabilityTable table = AllocateProbabilityTable(N);
  FillBinomialTable(table, p);
  return table;
}

rtl::extended TableMaximum(const ProbabilityTable& table) {
  if (table.empty()) rtl::RaiseRangeError();
  rtl::extended m = table[0];
  // Strictly greater: among equal largest entries the first one stays.
  for (const rtl::extended entry : table)
    if (entry > m) m = entry;
  return m;
}

}  // namespace binomial

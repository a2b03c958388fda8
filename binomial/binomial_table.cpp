#include "binomial/arithmetic_steps.h"
#include "binomial/binomial.h"
#include "rtl/errors.h"
#include "rtl/exponential.h"
#include "rtl/float_checks.h"

namespace binomial {

namespace {

// Powers of one base: a positive base has its logarithm taken once, every other base
// goes through the guards of GuardedPower, so values and errors stay those of GuardedPower.
class PowersOf {
 public:
  explicit PowersOf(rtl::extended base) : base_(base), through_logarithm_(base > 0) {
    if (through_logarithm_) log_base_ = rtl::Ln(base);
  }

  rtl::extended operator()(std::int32_t exponent) const {
    const auto b = static_cast<rtl::extended>(exponent);
    return through_logarithm_ ? steps::PowerFromLogarithm(b, log_base_) : GuardedPower(base_, b);
  }

 private:
  rtl::extended base_;
  bool through_logarithm_;
  rtl::extended log_base_ = 0;
};

}  // namespace

void FillBinomialTable(ProbabilityTable& table, rtl::extended p) {
  // The table holds at most 429,496,729 entries, so N and k stay within 32 bits.
  const auto N = static_cast<std::int32_t>(table.size()) - 1;
  rtl::extended* entries = table.data();
  const PowersOf powers_of_p(p);
  // 1 - p of a finite p is finite; a p that is not fails at its first power, k = 0.
  const PowersOf powers_of_q(1 - p);
  rtl::extended coefficient = 1;  // C(N, k), carried from k - 1 by the running product's next step
  for (std::int32_t k = 0; k <= N; ++k) {
    const rtl::extended t = powers_of_p(k);
    if (k > 0) coefficient = steps::CoefficientStep(coefficient, N, k);
    const rtl::extended u = rtl::Checked(coefficient * t);
    const rtl::extended v = powers_of_q(N - k);
    entries[k] = rtl::Checked(v * u);
  }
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

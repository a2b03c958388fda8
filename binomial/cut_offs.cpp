/*
 * Finds the k at which a binomial tail crosses a probability level, by linear scans that stop at
 * the first k to qualify. FindCutOff picks the scan by kind, and each scan puts one tail at a time
 * to TailMeetsLevel and keeps the one that passes, with its range. CutOffLevel turns typed text
 * into a level strictly between 0 and 1, the range FindCutOff needs.
 */
#include "binomial/cut_offs.h"

#include "binomial/errors.h"
#include "binomial/written_value.h"

namespace binomial {

namespace {

using rtl::extended;

const extended kHalf = 0.5;

std::optional<TailCut> LowerCut(const TailTable& tails, std::int32_t k) { return TailCut{{0, k}, tails.Lower(k)}; }

std::optional<TailCut> UpperCut(const TailTable& tails, std::int32_t k) {
  return TailCut{{k, tails.N()}, tails.Upper(k)};
}

// The largest k with P(X ≤ k) ≤ level: the lower region.
std::optional<TailCut> LowerRegion(const TailTable& tails, extended level) {
  // Lower tails grow with k, so the first hit from the top is the largest k. For B(5, 1/2) at
  // 0.05, P(X ≤ 1) = 0.1875 fails and P(X ≤ 0) = 0.03125 passes: k = 0.
  for (std::int32_t k = tails.N(); k >= 0; --k)
    if (TailMeetsLevel(tails.Lower(k), false, level)) return LowerCut(tails, k);
  return std::nullopt;
}

// The smallest k with P(X ≥ k) ≤ level: the upper region.
std::optional<TailCut> UpperRegion(const TailTable& tails, extended level) {
  for (std::int32_t k = 0; k <= tails.N(); ++k)
    if (TailMeetsLevel(tails.Upper(k), false, level)) return UpperCut(tails, k);
  return std::nullopt;
}

}  // namespace

bool TailMeetsLevel(const Complementary& tail, bool at_least, extended q) {
  const extended value = WrittenValue(tail.value);
  const extended level = WrittenValue(q);
  bool meets = at_least ? value >= level : value <= level;
  if (q > kHalf) {
    // 1 − q is exact for q in [1/2, 1].
    const extended rest = WrittenValue(tail.complement);
    const extended rest_level = WrittenValue(1 - q);
    // The comparison turns round for the complement: a tail of at least 0.9 leaves at most 0.1.
    meets = meets && (at_least ? rest <= rest_level : rest >= rest_level);
  }
  return meets;
}

CutOff FindCutOff(const TailTable& tails, CutOffKind kind, extended q) {
  CutOff cut;
  cut.kind = kind;
  cut.level = q;
  cut.N = tails.N();
  cut.lowest = tails.Lower(0);
  cut.highest = tails.Upper(cut.N);
  switch (kind) {
    case CutOffKind::kLowerQuantile:
      for (std::int32_t k = 0; k <= tails.N() && !cut.lower; ++k)
        if (TailMeetsLevel(tails.Lower(k), true, q)) cut.lower = LowerCut(tails, k);
      break;
    case CutOffKind::kUpperQuantile:
      for (std::int32_t k = tails.N(); k >= 0 && !cut.upper; --k)
        if (TailMeetsLevel(tails.Upper(k), true, q)) cut.upper = UpperCut(tails, k);
      break;
    case CutOffKind::kLowerRejectionRegion: cut.lower = LowerRegion(tails, q); break;
    case CutOffKind::kUpperRejectionRegion: cut.upper = UpperRegion(tails, q); break;
    case CutOffKind::kTwoSidedRejectionRegion:
      // Both scans must use the halved level: q = 0.05 gives 0.025, below the 0.03125 of B(5,
      // 1/2)'s outermost tails, so both sides stay empty.
      cut.level = q / 2;
      cut.lower = LowerRegion(tails, cut.level);
      cut.upper = UpperRegion(tails, cut.level);
      break;
  }
  return cut;
}

extended CutOffLevel(const std::string& text, const rtl::FormatSettings& settings) {
  const extended q = rtl::StrToFloat(text, settings);
  if (!(q > 0 && q < 1)) throw EInvalidLevel("'" + text + "'" + messages::kInvalidLevel);
  return q;
}

}  // namespace binomial

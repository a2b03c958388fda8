#include "chart/cut_off_text.h"

#include "binomial/written_value.h"
#include "chart/range_tip.h"
#include "chart/value_tip.h"
#include "rtl/int_to_str.h"

namespace chart {

const char* const kCutOffConvention =
    "P(X ≤ k) and P(X ≥ k) include k: a quantile reaches q (≥ q), a rejection region stays within q (≤ q; "
    "two-sided: q/2 each side).";

namespace {

using rtl::extended;

// A tail at k: "P(X ≤ 3)" and its complement "P(X > 3)", or "P(X ≥ 3)" and "P(X < 3)".
struct TailNames {
  std::string tail;
  std::string complement;
};

TailNames LowerNames(std::int32_t k) { return {"P(X ≤ " + rtl::IntToStr(k) + ")", "P(X > " + rtl::IntToStr(k) + ")"}; }

TailNames UpperNames(std::int32_t k) { return {"P(X ≥ " + rtl::IntToStr(k) + ")", "P(X < " + rtl::IntToStr(k) + ")"}; }

// The line or lines that compare a tail with the level, as the decision was taken
// (binomial::TailMeetsLevel): the tail against q, and for q above 1/2 the complement
// against 1 − q. Where the tail does not meet the level, the comparison that failed, with
// its relation turned round.
std::string Comparison(const TailNames& names, const binomial::Complementary& tail, bool at_least, extended q,
                       const std::string& separator) {
  const extended value = binomial::WrittenValue(tail.value);
  const extended level = binomial::WrittenValue(q);
  const bool tail_holds = at_least ? value >= level : value <= level;
  const bool holds = binomial::TailMeetsLevel(tail, at_least, q);
  std::string text;
  if (holds || !tail_holds) {
    const char* relation = holds ? (at_least ? " ≥ " : " ≤ ") : (at_least ? " < " : " > ");
    text = names.tail + " = " + ProbabilityText(tail.value, separator) + relation + ProbabilityText(q, separator);
    if (!holds) return text;
  }
  if (q > extended(0.5)) {
    // The complement decides near 1: it holds if the whole holds, and failed otherwise.
    const char* relation = holds ? (at_least ? " ≤ " : " ≥ ") : (at_least ? " > " : " < ");
    if (!text.empty()) text += "\n";
    text += names.complement + " = " + ProbabilityText(tail.complement, separator) + relation +
            "1 − q = " + ProbabilityText(1 - q, separator);
  }
  return text;
}

// Why a region has none: the tail nearest to qualifying, P(X ≤ 0) below and P(X ≥ N) above,
// does not. side names the region of a two-sided test, and is empty for a one-sided one.
std::string NoneLine(const std::string& side, const std::string& comparison) {
  return (side.empty() ? "No k qualifies: " : "no " + side + " region: ") + comparison;
}

}  // namespace

std::string CutOffTipText(const binomial::CutOff& cut, const std::string& separator) {
  const extended q = cut.level;
  switch (cut.kind) {
    case binomial::CutOffKind::kLowerQuantile: {
      const std::int32_t k = cut.lower->range.last;
      return "lower quantile: k = " + rtl::IntToStr(k) + "\n" +
             Comparison(LowerNames(k), cut.lower->reached, true, q, separator);
    }
    case binomial::CutOffKind::kUpperQuantile: {
      const std::int32_t k = cut.upper->range.first;
      return "upper quantile: k = " + rtl::IntToStr(k) + "\n" +
             Comparison(UpperNames(k), cut.upper->reached, true, q, separator);
    }
    default: break;
  }
  const bool two_sided = cut.kind == binomial::CutOffKind::kTwoSidedRejectionRegion;
  std::string regions;
  std::string lines = two_sided && cut.NoneQualifies() ? "No k qualifies.\n" : "";
  if (cut.lower) {
    regions = RangeName(cut.lower->range);
    lines = Comparison(LowerNames(cut.lower->range.last), cut.lower->reached, false, q, separator);
  } else if (cut.kind != binomial::CutOffKind::kUpperRejectionRegion) {
    lines += NoneLine(two_sided ? "lower" : "", Comparison(LowerNames(0), cut.lowest, false, q, separator));
  }
  if (cut.upper) {
    regions += (regions.empty() ? "" : " and ") + RangeName(cut.upper->range);
    lines += (lines.empty() ? "" : "\n") +
             Comparison(UpperNames(cut.upper->range.first), cut.upper->reached, false, q, separator);
  } else if (cut.kind != binomial::CutOffKind::kLowerRejectionRegion) {
    lines += (lines.empty() || lines.back() == '\n' ? "" : "\n") +
             NoneLine(two_sided ? "upper" : "", Comparison(UpperNames(cut.N), cut.highest, false, q, separator));
  }
  if (cut.NoneQualifies()) return lines;
  std::string text = "rejection region: " + regions + "\n" + lines;
  if (cut.lower && cut.upper) {
    text += "\n" + LowerNames(cut.lower->range.last).tail + " + " + UpperNames(cut.upper->range.first).tail + " = " +
            ProbabilityText(cut.lower->reached.value + cut.upper->reached.value, separator);
  }
  return text;
}

}  // namespace chart

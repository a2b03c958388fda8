/*
 * Checks the text that sums up a distribution and the line that gives its normal approximation.
 * SummaryOf takes N and p through the table, Summarize and SummaryText, so wrong figures fail here
 * as well as wrong wording. One summary is pinned in full; the next looks at the lines that differ
 * with two modes and a larger σ.
 */
#include "chart/summary_text.h"

#include <gtest/gtest.h>

#include <string>

#include "binomial/binomial.h"
#include "binomial/normal_approximation.h"
#include "chart/normal_text.h"
#include "test_support/extended_values.h"

namespace {

using rtl::extended;

std::string SummaryOf(std::int32_t N, extended p, const std::string& separator) {
  const binomial::ProbabilityTable table = binomial::BinomialTable(N, p);
  return chart::SummaryText(N, p, binomial::Summarize(N, p, {table.data(), table.size()}), separator);
}

// The values of B(10, 1/2) are sums of C(10, k) / 1024 and √2.5; each is written as the tip
// writes values, to binary64's shortest digits.
TEST(SummaryText, TellsTheCentreAndSpreadOfTheDistribution) {
  // With σ ≈ 1.58, μ ± σ runs from 3.42 to 6.58 and holds the whole numbers 4…6, whose probability
  // is (210 + 252 + 210) / 1024 = 0.65625.
  EXPECT_EQ(SummaryOf(10, 0.5_x, "."),
            "N = 10\np = 0.5\nmean μ = Np = 5\nvariance σ² = Np(1 − p) = 2.5\n"
            "standard deviation σ = 1.5811388300841898\nmode = 5\nmedian = 5\n"
            "μ ± σ: k = 4…6, P(4 ≤ X ≤ 6) = 0.65625\nμ ± 2σ: k = 2…8, P(2 ≤ X ≤ 8) = 0.978515625\n"
            "μ ± 3σ: k = 1…9, P(1 ≤ X ≤ 9) = 0.998046875\n"
            "σ > 3: no, the normal approximation is rough here (rule of thumb: σ > 3)");
}

TEST(SummaryText, TwoModesAndTheRuleOfThumbMet) {
  // B(99, 1/2): (N + 1) p = 50, so 49 and 50; σ = √24.75 ≈ 4.97.
  const std::string text = SummaryOf(99, 0.5_x, ",");
  // The median is 49 because by symmetry P(X ≤ 49) is exactly 1/2.
  EXPECT_NE(text.find("\nmode = 49 and 50, equally probable\nmedian = 49\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nvariance σ² = Np(1 − p) = 24,75\n"), std::string::npos) << text;
  EXPECT_EQ(text.substr(text.rfind('\n') + 1), "σ > 3: yes, the normal approximation may stand in (rule of thumb)");
}

TEST(SummaryText, OfNZero) {
  // With σ = 0 all three intervals shrink to k = 0, and their lines use the form for a single k.
  EXPECT_EQ(SummaryOf(0, 0.25_x, "."),
            "N = 0\np = 0.25\nmean μ = Np = 0\nvariance σ² = Np(1 − p) = 0\nstandard deviation σ = 0\nmode = 0\n"
            "median = 0\nμ ± σ: k = 0, P(X = 0) = 1\nμ ± 2σ: k = 0, P(X = 0) = 1\nμ ± 3σ: k = 0, P(X = 0) = 1\n"
            "σ > 3: no, the normal approximation is rough here (rule of thumb: σ > 3)");
}

TEST(NormalApproximationLine, IsTheCorrectedValueOrSaysThereIsNone) {
  // B(5, 1/2), k = 2: Φ(0) − Φ(−1/√1.25) = 0.3144533152386512… (mpmath).
  const binomial::NormalApproximation normal(5, 0.5_x);
  const std::string line = chart::NormalApproximationLine(normal, {2, 2}, ",");
  // The 18 counts bytes: "≈" takes three in UTF-8, which leaves five decimals of the value to
  // compare.
  EXPECT_EQ(line.substr(0, 18), "normal ≈ 0,31445");
  // At σ = 0 the correction would divide by zero, so the line says in words that there is no
  // value.
  EXPECT_EQ(chart::NormalApproximationLine(binomial::NormalApproximation(0, 0.5_x), {0, 0}, "."),
            "normal ≈ none: σ = 0, no curve");
}

}  // namespace

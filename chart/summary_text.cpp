/*
 * Formats an already computed summary into one string, appended from top to bottom, without
 * working out any statistics itself. Fractional values go through ProbabilityText with the
 * caller's separator, whole numbers through IntToStr. BandLine returns its line without a line
 * break; SummaryText puts "\n" in front of each line after the first, so the text does not end in
 * one.
 */
#include "chart/summary_text.h"

#include "chart/range_tip.h"
#include "chart/value_tip.h"
#include "rtl/int_to_str.h"

namespace chart {

namespace {

std::string BandLine(const binomial::StandardDeviationBand& band, const std::string& separator) {
  std::string text = band.j == 1 ? "μ ± σ: " : "μ ± " + rtl::IntToStr(band.j) + "σ: ";
  // A band may hold no k, so range is tested before it is dereferenced below.
  if (!band.range) return text + "no k";
  return text + RangeName(*band.range) + ", " + RangeProbabilityName(*band.range) + " = " +
         ProbabilityText(band.values.inside, separator);
}

}  // namespace

std::string SummaryText(std::int32_t N, rtl::extended p, const binomial::DistributionSummary& summary,
                        const std::string& separator) {
  const binomial::Moments& moments = summary.moments;
  std::string text = "N = " + rtl::IntToStr(N) + "\np = " + ProbabilityText(p, separator) +
                     "\nmean μ = Np = " + ProbabilityText(moments.mean, separator) +
                     "\nvariance σ² = Np(1 − p) = " + ProbabilityText(moments.variance, separator) +
                     "\nstandard deviation σ = " + ProbabilityText(moments.standard_deviation, separator) +
                     "\nmode = " + rtl::IntToStr(summary.modes.first);
  // Naming both ends names every mode, since a binomial distribution has at most two and they are
  // neighbours: N = 5, p = 0.5 gives 2 and 3.
  if (summary.modes.last != summary.modes.first)
    text += " and " + rtl::IntToStr(summary.modes.last) + ", equally probable";
  text += "\nmedian = " + rtl::IntToStr(summary.median);
  for (const binomial::StandardDeviationBand& band : summary.bands) text += "\n" + BandLine(band, separator);
  // The verdict follows the summary's flag, not the σ text printed above.
  text += summary.standard_deviation_above_three
              ? "\nσ > 3: yes, the normal approximation may stand in (rule of thumb)"
              : "\nσ > 3: no, the normal approximation is rough here (rule of thumb: σ > 3)";
  return text;
}

}  // namespace chart

#pragma once
// The text of the summary window: the distribution's centre and spread, each value written
// as the values tip writes it.

#include <cstdint>
#include <string>

#include "binomial/summary.h"
#include "rtl/extended.h"

namespace chart {

// For B(10, 0.5), with decimal_separator ".":
//   N = 10
//   p = 0.5
//   mean μ = Np = 5
//   variance σ² = Np(1 − p) = 2.5
//   standard deviation σ = 1.5811388300841898
//   mode = 5                      (two modes: "mode = 2 and 3, equally probable")
//   median = 5
//   μ ± σ: k = 4…6, P(4 ≤ X ≤ 6) = 0.65625
//   μ ± 2σ: k = 2…8, P(2 ≤ X ≤ 8) = 0.978515625
//   μ ± 3σ: k = 1…9, P(1 ≤ X ≤ 9) = 0.998046875
//   σ > 3: no, the normal approximation is rough here (rule of thumb: σ > 3)
// A band without any k reads "μ ± σ: no k"; σ above 3 reads "σ > 3: yes, the normal
// approximation may stand in (rule of thumb)". Lines end in "\n" but the last.
std::string SummaryText(std::int32_t N, rtl::extended p, const binomial::DistributionSummary& summary,
                        const std::string& decimal_separator);

}  // namespace chart

#pragma once
// The probability table as text for a spreadsheet: what "Copy values" puts on the clipboard.

#include <span>
#include <string>

#include "binomial/range_sums.h"
#include "rtl/extended.h"

namespace chart {

// A header line "k<TAB>P(X = k)", then one line "k<TAB>probability" for each k = 0..N,
// every line ending in "\n" (the clipboard gives them the platform's line ends). Each
// probability is the table's extended value in full, the shortest text that reads back to
// it (rtl::FloatToShortestText: "0.3125", "1.5e-4931"), with decimal_separator, so that a
// spreadsheet of the user's locale reads numbers. probabilities is the whole table, entry k
// at index k.
std::string ValueTableText(std::span<const rtl::extended> probabilities, const std::string& decimal_separator);

// The lines Copy values adds after the table for a selected range a..b, in the same two
// columns: an empty line, then "P(3 ≤ X ≤ 7)<TAB>inside" and "P(X < 3) + P(X > 7)<TAB>outside"
// (binomial::RangeValues; the names of chart/range_tip.h), each value in full as the table's, each line ending in "\n".
std::string RangeTableLines(const binomial::SuccessRange& range, std::span<const rtl::extended> probabilities,
                            const std::string& decimal_separator);

// A value in full: the shortest text that reads back to the extended value, with
// decimal_separator.
std::string FullValueText(rtl::extended value, const std::string& decimal_separator);

}  // namespace chart

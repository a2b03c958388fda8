#pragma once
// The probability table as text for a spreadsheet: what "Copy values" puts on the clipboard.

#include <span>
#include <string>

#include "rtl/extended.h"

namespace chart {

// A header line "k<TAB>P(X = k)", then one line "k<TAB>probability" for each k = 0..N,
// every line ending in "\n" (the clipboard gives them the platform's line ends). Each
// probability is the table's extended value in full, the shortest text that reads back to
// it (rtl::FloatToShortestText: "0.3125", "1.5e-4931"), with decimal_separator, so that a
// spreadsheet of the user's locale reads numbers. probabilities is the whole table, entry k
// at index k.
std::string ValueTableText(std::span<const rtl::extended> probabilities, const std::string& decimal_separator);

}  // namespace chart

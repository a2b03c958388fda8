#include "chart/value_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "binomial/binomial.h"
#include "rtl/text_to_number.h"
#include "test_support/extended_values.h"
#include "test_support/same_bits.h"

namespace {

using rtl::extended;

// The text's lines without their "\n" ends; the text must end in one.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  EXPECT_EQ(start, text.size()) << "the last line has no end";
  return lines;
}

TEST(ValueTable, OneTabSeparatedLinePerKAfterTheHeader) {
  // B(5, 1/2) held exactly: 1, 5, 10, 10, 5, 1 in 32nds.
  const std::vector<extended> exact = {1 / 32.0_x, 5 / 32.0_x, 10 / 32.0_x, 10 / 32.0_x, 5 / 32.0_x, 1 / 32.0_x};
  EXPECT_EQ(chart::ValueTableText(exact, "."),
            "k\tP(X = k)\n0\t0.03125\n1\t0.15625\n2\t0.3125\n3\t0.3125\n4\t0.15625\n5\t0.03125\n");
  EXPECT_EQ(chart::ValueTableText(exact, ","),
            "k\tP(X = k)\n0\t0,03125\n1\t0,15625\n2\t0,3125\n3\t0,3125\n4\t0,15625\n5\t0,03125\n");
}

TEST(ValueTable, EveryValueInFullTheTinyOnesWithAnExponent) {
  const std::vector<extended> values = {1.0_x / 3.0_x, std::numeric_limits<extended>::denorm_min(), 1e-5_x, 0.0_x};
  EXPECT_EQ(chart::ValueTableText(values, ","),
            "k\tP(X = k)\n0\t0,33333333333333333334\n1\t4e-4951\n2\t0,00001\n3\t0\n");
}

// The table GO computes: its values lie a few units in the last place off the fractions of
// 32nds (from the logarithm and the exponential), and the text keeps them, so that a
// spreadsheet reading it has the chart's very numbers.
TEST(ValueTable, TheTextOfB5HalfReadsBackToTheTablesBits) {
  const binomial::ProbabilityTable table = binomial::BinomialTable(5, 0.5_x);
  const std::vector<extended> values(table.begin(), table.end());
  const std::vector<std::string> lines = Lines(chart::ValueTableText(values, ","));
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "k\tP(X = k)");
  const extended thirty_seconds[] = {1, 5, 10, 10, 5, 1};
  for (std::size_t k = 0; k <= 5; ++k) {
    SCOPED_TRACE(k);
    const std::string& line = lines[k + 1];
    const std::size_t tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << line;
    EXPECT_EQ(line.substr(0, tab), std::to_string(k));
    const std::string value = line.substr(tab + 1);
    EXPECT_EQ(value.find('.'), std::string::npos) << value;
    const extended read = rtl::StrToFloat(value, rtl::FormatSettings{","});
    EXPECT_TRUE(SameBits(read, values[k])) << value;
    // The number of 32nds, to within the table's few units in the last place.
    EXPECT_NEAR(static_cast<double>(read * 32), static_cast<double>(thirty_seconds[k]), 1e-15) << value;
  }
}

}  // namespace

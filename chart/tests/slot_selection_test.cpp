/*
 * Checks how the keyboard moves the selected bar. SlotAfterKey takes the key, the current
 * selection, if any, and the table, and returns the new selection; PageStep gives the distance for
 * the page keys and is also tested alone. The cases cover moves inside the chart, stops at both
 * ends, the first key with nothing selected, and a table with no bars.
 */
#include "chart/slot_selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "test_support/extended_values.h"
#include "test_support/row_name.h"

namespace {

using chart::SlotKey;
using rtl::extended;

struct KeyCase {
  const char* name;
  std::int32_t N;
  // Empty means that no bar is selected yet; the expected value is empty only where the table has
  // no bars.
  std::optional<std::int32_t> selected;
  SlotKey key;
  std::optional<std::int32_t> expected;
};

class SlotAfterKey : public ::testing::TestWithParam<KeyCase> {};

// A table of N + 1 entries whose largest is entry 3 (or the last, for shorter ones):
// where nothing is selected yet, the keys that move start there.
std::vector<extended> TableWithPeakAtThree(std::int32_t N) {
  // The entries are no distribution (for N = 5 they sum to 0.505); what matters is where the
  // largest one stands. N = −1 gives size 0, the empty table.
  std::vector<extended> table(static_cast<std::size_t>(N + 1), 0.001_x);
  // The check for an empty table has to come first: size() − 1 is unsigned and would wrap around,
  // and the write would land outside the vector.
  if (!table.empty()) table[std::min<std::size_t>(3, table.size() - 1)] = 0.5_x;
  return table;
}

TEST_P(SlotAfterKey, MovesAsASliderDoesAndStaysOnTheChart) {
  const KeyCase& c = GetParam();
  const std::vector<extended> table = TableWithPeakAtThree(c.N);
  // N is not passed on its own, so the upper limit for the selection has to follow from the
  // table's size.
  EXPECT_EQ(chart::SlotAfterKey(c.key, c.selected, table), c.expected);
}

// With a page of 1,638 slots, 8189 moves to 9827 or 6551. From 15000 a page up would reach 16638
// and stops at 16378; from 1000 a page down would reach −638 and stops at 0. Home and End ignore
// the tallest bar even when nothing is selected.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlotAfterKey,
    ::testing::Values(
        KeyCase{"RightMovesByOne", 5, 2, SlotKey::kRight, 3}, KeyCase{"LeftMovesByOne", 5, 2, SlotKey::kLeft, 1},
        KeyCase{"RightStopsAtN", 5, 5, SlotKey::kRight, 5}, KeyCase{"LeftStopsAtZero", 5, 0, SlotKey::kLeft, 0},
        // 6 slots: a tenth is 0.6, still one slot.
        KeyCase{"PageUpAtFiveMovesByOne", 5, 2, SlotKey::kPageUp, 3},
        KeyCase{"PageDownAtFiveMovesByOne", 5, 2, SlotKey::kPageDown, 1},
        // 16,379 slots: a tenth is 1,637.9, so 1,638.
        KeyCase{"PageUpAtTheLargestN", 16378, 8189, SlotKey::kPageUp, 9827},
        KeyCase{"PageDownAtTheLargestN", 16378, 8189, SlotKey::kPageDown, 6551},
        KeyCase{"PageUpClampsAtN", 16378, 15000, SlotKey::kPageUp, 16378},
        KeyCase{"PageDownClampsAtZero", 16378, 1000, SlotKey::kPageDown, 0},
        KeyCase{"HomeGoesToZero", 16378, 8189, SlotKey::kHome, 0},
        KeyCase{"EndGoesToN", 16378, 8189, SlotKey::kEnd, 16378}, KeyCase{"OneBarOnly", 0, 0, SlotKey::kRight, 0},
        KeyCase{"FirstArrowLandsOnTheTallestBar", 5, std::nullopt, SlotKey::kRight, 3},
        KeyCase{"FirstLeftLandsThereToo", 5, std::nullopt, SlotKey::kLeft, 3},
        KeyCase{"FirstPageKeyLandsThereToo", 16378, std::nullopt, SlotKey::kPageDown, 3},
        KeyCase{"FirstHomeGoesToZero", 5, std::nullopt, SlotKey::kHome, 0},
        KeyCase{"FirstEndGoesToN", 5, std::nullopt, SlotKey::kEnd, 5},
        KeyCase{"NoBarsNoSelection", -1, std::nullopt, SlotKey::kEnd, std::nullopt}),
    test_support::RowName);

// Entries 1 and 2 tie, and the lower index must win.
TEST(SlotAfterKey, OfEqualTallestBarsTheFirstIsSelectedFirst) {
  const std::vector<extended> table = {0.25_x, 0.5_x, 0.5_x, 0.25_x};
  EXPECT_EQ(chart::SlotAfterKey(SlotKey::kRight, std::nullopt, table), 1);
}

struct StepCase {
  const char* name;
  std::int32_t N;
  std::int32_t expected;
};

class PageStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(PageStep, IsATenthOfTheSlotsRoundedAndAtLeastOne) {
  EXPECT_EQ(chart::PageStep(GetParam().N), GetParam().expected);
}

// The step is a tenth of N + 1, not of N: N = 14 has 15 slots, 1.5 rounds up to 2, while N = 13
// has 14 and 1.4 gives 1. For N = 2147483647 the count N + 1 does not fit in 32 bits; a tenth of
// it is 214748364.8, hence 214748365.
INSTANTIATE_TEST_SUITE_P(Cases, PageStep,
                         ::testing::Values(StepCase{"OneSlot", 0, 1}, StepCase{"SixSlots", 5, 1},
                                           StepCase{"FifteenSlotsHalfRoundsUp", 14, 2},
                                           StepCase{"FourteenSlotsRoundsDown", 13, 1}, StepCase{"ElevenSlots", 10, 1},
                                           StepCase{"TwentySlots", 19, 2}, StepCase{"TheLargestChart", 16378, 1638},
                                           StepCase{"TheLargestInteger", 2147483647, 214748365}),
                         test_support::RowName);

}  // namespace

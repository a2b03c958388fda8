// The arithmetic of rescaling a form designed at 96 pixels per inch, without any
// window system.

#include "platform/design_scaling.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using platform::MulDiv;
using platform::ScaleRatio;

// The signs have to be settled before rounding: -28.5 gives -29, and a negative divisor gives the
// same -29 as a negative number. 5 x 1 / 2 = 2.5 gives 3, where rounding to even would give 2.
// 100000 x 100000 is 10^10, so the product needs more than 32 bits even though the quotient fits
// an int.
TEST(MulDiv, RoundsToNearestWithHalvesAwayFromZero) {
  struct Case {
    const char* name;
    int number, numerator, denominator, expected;
  };
  const Case cases[] = {
      {"exact", 96, 3, 2, 144},
      {"below a half rounds down", 24, 32, 19, 40},         // 40.42
      {"above a half rounds up", 16, 32, 19, 27},           // 26.95
      {"half rounds up, not to even", 5, 1, 2, 3},          // 2.5
      {"half rounds up from odd", 3, 1, 2, 2},              // 1.5
      {"negative half away from zero", -19, 144, 96, -29},  // -28.5
      {"negative below a half", -19, 120, 96, -24},         // -23.75
      {"negative divisor", 19, 144, -96, -29},
      {"both negative", -19, 144, -96, 29},
      {"zero", 0, 144, 96, 0},
      {"product beyond 32 bits", 100000, 100000, 100000, 100000},
      {"largest int kept", INT_MAX, 19, 19, INT_MAX},
  };
  for (const Case& c : cases) {
    // The trace names the failing row, as EXPECT_EQ lets the loop go on to the later rows.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected);
  }
}

// The sign of the height survives scaling, and 0 stays 0 at 144. At 72 the form shrinks: -19 x 72
// / 96 = -14.25 gives -14.
TEST(ScaledFontHeight, FollowsTheRatioOfResolutions) {
  struct Case {
    int pixels_per_inch, designed, expected;
  };
  const Case cases[] = {
      {96, -19, -19},  {120, -19, -24}, {144, -19, -29}, {192, -19, -38},
      {72, -19, -14},  {144, 19, 29},   {144, 0, 0},     {144, -8, -12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.designed << " at " << c.pixels_per_inch << " ppi");
    EXPECT_EQ(platform::ScaledFontHeight(c.designed, c.pixels_per_inch), c.expected);
  }
}

// The sign only tells a character height (negative) from a cell height (positive), so both give
// 19. The 0 of the default font is passed through, and PositionScale takes it as its signal.
TEST(DesignedTextHeight, IsTheCharacterOrCellHeightOfTheDesignedFont) {
  EXPECT_EQ(platform::DesignedTextHeight({"ＭＳ Ｐゴシック", -19}), 19);
  EXPECT_EQ(platform::DesignedTextHeight({"ＭＳ Ｐゴシック", 19}), 19);
  EXPECT_EQ(platform::DesignedTextHeight({"", 0}), 0);
}

// A designed height of 0 cannot serve as a divisor, so the ratio then falls back to 144 / 96 and
// the scaled height of 32 plays no part.
TEST(PositionScale, IsTheTextHeightRatioOrForTheDefaultFontTheResolutionRatio) {
  EXPECT_EQ(platform::PositionScale(19, 32, 144), (ScaleRatio{32, 19}));
  EXPECT_EQ(platform::PositionScale(0, 32, 144), (ScaleRatio{144, 96}));
  // The designed 416 x 263 client area with text 32 pixels tall instead of 19.
  const ScaleRatio ratio{32, 19};
  EXPECT_EQ(ratio.Apply(416), 701);  // 700.63
  EXPECT_EQ(ratio.Apply(263), 443);  // 442.95
  EXPECT_EQ(ratio.Apply(25), 42);    // 42.11
}

}  // namespace

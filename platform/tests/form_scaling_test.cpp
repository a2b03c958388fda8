// A form designed at 96 pixels per inch, created on a screen of 144: its font is scaled
// by the ratio of resolutions, and its controls and client area by the ratio of the
// scaled font's text height to the designed one. In the in-memory window system a font
// of height h is h pixels tall (8 for the default font) and advances h / 2 per byte.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/tests/control_bounds.h"
#include "platform/tests/designed_forms.h"
#include "platform/tests/memory_fixture.h"

namespace {

using platform::testing::DefaultFontForm;
using platform::testing::PGothicForm;

using platform::testing::Bounds;
using platform::testing::BoundsOf;

using FormScalingTest = platform::testing::MemoryApplicationTest;

TEST_F(FormScalingTest, OnTheDesignScreenTheFormStaysAsDesigned) {
  DefaultFontForm* form = nullptr;
  application_.CreateForm(form);
  EXPECT_EQ(form->PixelsPerInch(), 96);
  EXPECT_EQ(BoundsOf(*form->Edit), (Bounds{10, 21, 57, 27}));
  EXPECT_EQ(form->ClientWidth(), 401);
  EXPECT_EQ(form->ClientHeight(), 263);
}

TEST_F(FormScalingTest, AFormInTheDefaultFontScalesByTheRatioOfResolutionsWithHalvesAwayFromZero) {
  World().pixels_per_inch = 144;
  DefaultFontForm* form = nullptr;
  application_.CreateForm(form);
  EXPECT_EQ(form->PixelsPerInch(), 144);
  EXPECT_EQ(form->Font().height, 0);
  // 10 x 1.5 = 15, 21 x 1.5 = 31.5, 57 x 1.5 = 85.5, 27 x 1.5 = 40.5.
  EXPECT_EQ(BoundsOf(*form->Edit), (Bounds{15, 32, 86, 41}));
  // A label that does not size itself to its caption scales its own size.
  EXPECT_EQ(BoundsOf(*form->FixedLabel), (Bounds{8, 11, 50, 29}));
  EXPECT_EQ(form->ClientWidth(), 602);   // 601.5
  EXPECT_EQ(form->ClientHeight(), 395);  // 394.5
  // The outer position on the screen stays as designed.
  EXPECT_EQ(form->Left(), 192);
  EXPECT_EQ(form->Top(), 107);

  // Scaled once: a second call leaves everything where it is.
  form->ScaleFromDesign();
  EXPECT_EQ(BoundsOf(*form->Edit), (Bounds{15, 32, 86, 41}));
  EXPECT_EQ(form->ClientWidth(), 602);
}

TEST_F(FormScalingTest, AFormInItsOwnFontScalesByTheTextHeightOfTheScaledFont) {
  World().pixels_per_inch = 144;
  PGothicForm* form = nullptr;
  application_.CreateForm(form);
  // -19 x 144 / 96 = -28.5: halves go away from zero.
  EXPECT_EQ(form->Font().height, -29);
  // The scaled font is 29 pixels tall where the designed one was 19.
  const auto scaled = [](int designed) { return static_cast<int>(std::lround(designed * 29 / 19.0)); };
  EXPECT_EQ(BoundsOf(*form->Picture), (Bounds{scaled(96), scaled(160), scaled(105), scaled(105)}));
  EXPECT_EQ(form->ClientWidth(), scaled(416));
  EXPECT_EQ(form->ClientHeight(), scaled(263));
  // The label moves with the rest and keeps the size of its caption in the new font:
  // four bytes of 29 / 2 = 14 pixels.
  EXPECT_EQ(BoundsOf(*form->Label), (Bounds{scaled(24), scaled(16), 4 * 14, 29}));
}

}  // namespace

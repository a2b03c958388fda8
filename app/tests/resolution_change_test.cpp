// The program's window after GO, moved onto a screen of another resolution, over the
// in-memory window system (a font of height h is h pixels tall and advances h / 2 per
// byte; the maximised window covers the 1920 x 1080 screen). GO laid the controls out in
// a row along the top edge and gave the chart the rest: that layout is the program's and
// stays, rescaled by 29 / 19 at 144 dpi, and the chart's bitmap keeps its size.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_form.h"
#include "app/tests/program_fixture.h"
#include "platform/memory/memory_backend.h"
#include "platform/tests/control_bounds.h"

namespace {

using platform::testing::Bounds;
using platform::testing::BoundsOf;

// NLabel, NEdit, PLabel, PEdit, GO, Exit, the image.
std::vector<Bounds> Layout() {
  return {BoundsOf(*Form1->NLabel),   BoundsOf(*Form1->NEdit),      BoundsOf(*Form1->PLabel), BoundsOf(*Form1->PEdit),
          BoundsOf(*Form1->GOButton), BoundsOf(*Form1->ExitButton), BoundsOf(*Form1->Image1)};
}

void ChangeResolutionByUser(int pixels_per_inch) {
  dynamic_cast<platform::memory::ResolutionChangingPeer&>(Form1->Peer()).ChangeResolutionByUser(pixels_per_inch);
}

using ResolutionChangeAfterGoTest = ProgramTest;

TEST_F(ResolutionChangeAfterGoTest, KeepsTheLayoutOfGoRescaledAndTheChartsBitmap) {
  Go("5", "0.5");
  ASSERT_TRUE(driver_->Dialogs().empty());
  // The row of GO: "N = " 4 x 9 wide, the N box, a gap as wide, "p = ", the p box, a gap
  // twice as wide, GO; Exit at the right edge; the chart below the buttons.
  const std::vector<Bounds> after_go{{0, 0, 36, 19},   {36, 0, 57, 27},   {150, 0, 36, 19},   {186, 0, 65, 27},
                                     {381, 0, 75, 25}, {1845, 0, 75, 25}, {0, 25, 1920, 1055}};
  ASSERT_EQ(Layout(), after_go);

  ChangeResolutionByUser(144);
  EXPECT_EQ(Form1->Font().height, -29);
  // Each value x 29 / 19, halves away from zero: 36 -> 54.9, 57 -> 86.9, 27 -> 41.2,
  // 150 -> 228.9, 186 -> 283.9, 65 -> 99.2, 381 -> 581.5, 75 -> 114.5 (114.47),
  // 25 -> 38.2, 1845 -> 2816.1, 1920 -> 2930.5 (2930.53), 1055 -> 1610.3; the labels
  // take the size of their caption in the new font, 4 x 14 by 29.
  const std::vector<Bounds> at_144{{0, 0, 56, 29},    {55, 0, 87, 41},    {229, 0, 56, 29},   {284, 0, 99, 41},
                                   {582, 0, 114, 38}, {2816, 0, 114, 38}, {0, 38, 2931, 1610}};
  EXPECT_EQ(Layout(), at_144);
  // The maximised window keeps the screen's size; the chart stays one bitmap pixel to
  // one screen pixel.
  EXPECT_EQ(Form1->ClientWidth(), 1920);
  EXPECT_EQ(Form1->ClientHeight(), 1080);
  EXPECT_EQ(Form1->Image1->Bitmap()->Width(), 1920);
  EXPECT_EQ(Form1->Image1->Bitmap()->Height(), 1055);

  ChangeResolutionByUser(96);
  EXPECT_EQ(Layout(), after_go);
  EXPECT_EQ(Form1->Image1->Bitmap()->Width(), 1920);
  EXPECT_EQ(Form1->Image1->Bitmap()->Height(), 1055);
}

}  // namespace

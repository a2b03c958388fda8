// A form whose window moves onto a screen of another resolution is laid out again from
// its design, whatever it was laid out for before; what the program has moved or
// resized itself keeps the program's layout, rescaled. In the in-memory window system a
// font of height h is h pixels tall and advances h / 2 per byte, so the form of
// designed_forms.h (font -19) scales by 29 / 19 at 144 dpi and by 24 / 19 at 120 dpi.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/tests/control_bounds.h"
#include "platform/tests/designed_forms.h"
#include "platform/tests/memory_fixture.h"
#include "test_support/row_name.h"

namespace {

using platform::testing::PGothicForm;

using platform::testing::Bounds;
using platform::testing::BoundsOf;

struct ResolutionCase {
  std::string name;
  // The screen the form is created on.
  int start_pixels_per_inch;
  // What the program does to the form once it is created; null: nothing.
  std::function<void(PGothicForm&)> program;
  // The resolutions the window system reports, in order.
  std::vector<int> changes;
  int font_height;
  Bounds picture;
  // The label sizes itself to its caption "N = ": 4 bytes of half the font's height.
  Bounds label;
  int client_width;
  int client_height;
};

void PrintTo(const ResolutionCase& row, std::ostream* out) { *out << row.name; }

class ResolutionChange : public platform::testing::MemoryApplicationTest,
                         public ::testing::WithParamInterface<ResolutionCase> {};

TEST_P(ResolutionChange, LaysTheFormOutAgain) {
  const ResolutionCase& row = GetParam();
  World().pixels_per_inch = row.start_pixels_per_inch;
  PGothicForm* form = nullptr;
  application_.CreateForm(form);
  if (row.program) row.program(*form);
  for (const int pixels_per_inch : row.changes) ChangeResolutionByUser(*form, pixels_per_inch);

  EXPECT_EQ(form->PixelsPerInch(), row.changes.back());
  EXPECT_EQ(form->Font().height, row.font_height);
  EXPECT_EQ(BoundsOf(*form->Picture), row.picture);
  EXPECT_EQ(BoundsOf(*form->Label), row.label);
  EXPECT_EQ(form->ClientWidth(), row.client_width);
  EXPECT_EQ(form->ClientHeight(), row.client_height);
  // The outer position is the window system's business.
  EXPECT_EQ(form->Left(), 0);
  EXPECT_EQ(form->Top(), 0);
}

// What the program does to the form before the resolution changes: places the picture
// along the top edge, the width of a wide window (at 96 dpi, or at 144 where the form
// was created); sizes the window; maximises it.
void MovePicture(PGothicForm& form) { form.Picture->SetBounds(0, 25, 1000, 500); }
void MovePictureAt144(PGothicForm& form) { form.Picture->SetBounds(0, 38, 1920, 1042); }
void SizeClient(PGothicForm& form) {
  form.SetClientWidth(800);
  form.SetClientHeight(600);
}
void Maximise(PGothicForm& form) { form.SetWindowState(platform::wsMaximized); }

INSTANTIATE_TEST_SUITE_P(
    Cases, ResolutionChange,
    ::testing::Values(
        // -19 x 1.5 = -28.5 gives -29; 96 x 29 / 19 = 146.5, 160 x 29 / 19 = 244.2,
        // 105 x 29 / 19 = 160.3, 24 x 29 / 19 = 36.6, 16 x 29 / 19 = 24.4,
        // 416 x 29 / 19 = 634.9, 263 x 29 / 19 = 401.4.
        ResolutionCase{"From96To144", 96, nullptr, {144}, -29, {147, 244, 160, 160}, {37, 24, 56, 29}, 635, 401},
        // -19 x 1.25 = -23.75 gives -24; 96 x 24 / 19 = 121.3, 160 x 24 / 19 = 202.1,
        // 105 x 24 / 19 = 132.6, 24 x 24 / 19 = 30.3, 16 x 24 / 19 = 20.2,
        // 416 x 24 / 19 = 525.5 (525.47), 263 x 24 / 19 = 332.2.
        ResolutionCase{"From96To120", 96, nullptr, {120}, -24, {121, 202, 133, 133}, {30, 20, 48, 24}, 525, 332},
        // Created at 144 and scaled there: back at 96 everything is as designed.
        ResolutionCase{"From144BackTo96", 144, nullptr, {96}, -19, {96, 160, 105, 105}, {24, 16, 36, 19}, 416, 263},
        ResolutionCase{
            "From96To144AndBack", 96, nullptr, {144, 96}, -19, {96, 160, 105, 105}, {24, 16, 36, 19}, 416, 263},
        // From 120's values (121, 202, 133) a step of 29 / 24 would give 146, 244, 161:
        // each layout comes from the design, 96 x 29 / 19 = 146.5.
        ResolutionCase{
            "From96Over120To144", 96, nullptr, {120, 144}, -29, {147, 244, 160, 160}, {37, 24, 56, 29}, 635, 401},
        // The same resolution again changes nothing, not even what the program set.
        ResolutionCase{
            "SameResolutionAgain", 96, MovePicture, {96}, -19, {0, 25, 1000, 500}, {24, 16, 36, 19}, 416, 263},
        // The picture the program placed keeps its place, rescaled: 25 x 29 / 19 = 38.2,
        // 1000 x 29 / 19 = 1526.3, 500 x 29 / 19 = 763.2; the label is laid out from its design.
        ResolutionCase{
            "MovedByTheProgramThenTo144", 96, MovePicture, {144}, -29, {0, 38, 1526, 763}, {37, 24, 56, 29}, 635, 401},
        // Back at 96 the picture is where the program put it, not where it was designed.
        ResolutionCase{"MovedByTheProgramTo144AndBack",
                       96,
                       MovePicture,
                       {144, 96},
                       -19,
                       {0, 25, 1000, 500},
                       {24, 16, 36, 19},
                       416,
                       263},
        // Placed by the program at 144: 38 x 19 / 29 = 24.9, 1920 x 19 / 29 = 1257.9,
        // 1042 x 19 / 29 = 682.7; and at 144 again exactly what the program set.
        ResolutionCase{"MovedByTheProgramAt144To96",
                       144,
                       MovePictureAt144,
                       {96},
                       -19,
                       {0, 25, 1258, 683},
                       {24, 16, 36, 19},
                       416,
                       263},
        ResolutionCase{"MovedByTheProgramAt144To96AndBack",
                       144,
                       MovePictureAt144,
                       {96, 144},
                       -29,
                       {0, 38, 1920, 1042},
                       {37, 24, 56, 29},
                       635,
                       401},
        // A client size the program set is rescaled from that size: 800 x 29 / 19 = 1221.1,
        // 600 x 29 / 19 = 915.8.
        ResolutionCase{"ClientSizedByTheProgramThenTo144",
                       96,
                       SizeClient,
                       {144},
                       -29,
                       {147, 244, 160, 160},
                       {37, 24, 56, 29},
                       1221,
                       916},
        // A maximised window keeps the size the window system gives it (the whole screen).
        ResolutionCase{
            "MaximisedThenTo144", 96, Maximise, {144}, -29, {147, 244, 160, 160}, {37, 24, 56, 29}, 1920, 1080}),
    test_support::RowName);

using ResolutionChangeTest = platform::testing::MemoryApplicationTest;

TEST_F(ResolutionChangeTest, TheBitmapOfAnImageKeepsItsSize) {
  PGothicForm* form = nullptr;
  application_.CreateForm(form);
  form->Picture->Canvas();
  ASSERT_NE(form->Picture->Bitmap(), nullptr);

  for (const int pixels_per_inch : {144, 96, 120}) {
    SCOPED_TRACE(pixels_per_inch);
    ChangeResolutionByUser(*form, pixels_per_inch);
    EXPECT_EQ(form->Picture->Bitmap()->Width(), 105);
    EXPECT_EQ(form->Picture->Bitmap()->Height(), 105);
  }
  // The control itself follows: 105 x 24 / 19 = 132.6.
  EXPECT_EQ(form->Picture->Width(), 133);
}

TEST_F(ResolutionChangeTest, AResolutionOfNoPixelsIsIgnored) {
  PGothicForm* form = nullptr;
  application_.CreateForm(form);
  ChangeResolutionByUser(*form, 0);
  EXPECT_EQ(form->PixelsPerInch(), 96);
  EXPECT_EQ(BoundsOf(*form->Picture), (Bounds{96, 160, 105, 105}));
  EXPECT_TRUE(World().error_boxes.empty());
}

}  // namespace

// The controls' own behaviour: bounds setters, a label sizing itself to its caption in
// its form's font, a button's click reaching its handler (with or without an application
// object), and an image's bitmap made on first use.
//
// Text in the in-memory window system advances half the font's height (8 for the
// default font) per byte, rounded down, and is as tall as the height.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/std_controls.h"
#include "platform/tests/memory_fixture.h"
#include "rtl/errors.h"

namespace {

using platform::TButton;
using platform::TControl;
using platform::TEdit;
using platform::TForm;
using platform::TImage;
using platform::TLabel;
using platform::TObject;

using ControlsTest = platform::testing::MainFormTest;

TEST_F(ControlsTest, EachSetterKeepsTheOtherBounds) {
  const std::vector<TControl*> controls = {new TLabel(form_), new TEdit(form_), new TButton(form_), new TImage(form_)};
  for (TControl* control : controls) {
    EXPECT_EQ(control->Parent(), form_);
    EXPECT_EQ(control->Owner(), form_);
    control->SetBounds(10, 20, 30, 40);
    control->SetLeft(11);
    control->SetTop(21);
    control->SetWidth(31);
    control->SetHeight(41);
    EXPECT_EQ(control->Left(), 11);
    EXPECT_EQ(control->Top(), 21);
    EXPECT_EQ(control->Width(), 31);
    EXPECT_EQ(control->Height(), 41);
  }
}

TEST_F(ControlsTest, LabelSizesItselfToItsCaptionInTheFormsFont) {
  form_->SetFont({"ＭＳ Ｐゴシック", -19});
  auto* label = new TLabel(form_);
  EXPECT_TRUE(label->AutoSize());
  label->SetBounds(24, 16, 5, 5);
  label->SetCaption("N = ");
  EXPECT_EQ(label->Caption(), "N = ");
  EXPECT_EQ(label->Width(), 4 * 9);
  EXPECT_EQ(label->Height(), 19);
  EXPECT_EQ(label->Left(), 24);
  EXPECT_EQ(label->Top(), 16);

  label->SetCaption("N = N = ");
  EXPECT_EQ(label->Width(), 8 * 9);

  // A new window font resizes it.
  form_->SetFont({"ＭＳ Ｐゴシック", -38});
  EXPECT_EQ(label->Width(), 8 * 19);
  EXPECT_EQ(label->Height(), 38);

  // Without AutoSize it keeps the size it is given.
  label->SetAutoSize(false);
  label->SetWidth(3);
  label->SetCaption("longer than three pixels");
  form_->SetFont({"ＭＳ Ｐゴシック", -19});
  EXPECT_EQ(label->Width(), 3);
  EXPECT_EQ(label->Height(), 38);
  // Turned back on, it fits its caption again.
  label->SetAutoSize(true);
  EXPECT_EQ(label->Width(), 24 * 9);
  EXPECT_EQ(label->Height(), 19);
}

TEST_F(ControlsTest, AClickRunsOnClickWithTheButtonAsSender) {
  auto* button = new TButton(form_);
  auto* other = new TButton(form_);
  std::vector<TObject*> senders;
  button->OnClick = [&](TObject* sender) { senders.push_back(sender); };
  ClickByUser(*button);
  ClickByUser(*other);  // without a handler nothing happens
  EXPECT_EQ(senders, std::vector<TObject*>{button});
}

TEST_F(ControlsTest, ClickCalledByCodePassesTheErrorToTheCaller) {
  auto* button = new TButton(form_);
  button->OnClick = [](TObject*) { throw rtl::Exception("Invalid value for a"); };
  EXPECT_THROW(button->Click(), rtl::Exception);
  EXPECT_TRUE(World().error_boxes.empty());
}

// Without an application object there is no dialog: the error from the handler is
// written to stderr, and the next click is handled as usual.
using ClickWithoutApplicationTest = platform::testing::FreshWorldTest;

TEST_F(ClickWithoutApplicationTest, AnEscapingErrorGoesToStderrAndNothingCrashes) {
#if !GTEST_HAS_DEATH_TEST
  GTEST_SKIP() << "each case runs in a child process, which this platform (WebAssembly) cannot start";
#else
  ASSERT_EQ(platform::Application, nullptr);
  struct Case {
    const char* name;
    std::function<void()> raise;
    std::string written;
  };
  const std::vector<Case> cases = {
      {"own message", [] { throw rtl::Exception("Invalid value for a"); }, "Invalid value for a"},
      {"memory", [] { throw std::bad_alloc(); }, "メモリが足りません"},
      {"other exception", [] { throw std::runtime_error("disk on fire"); }, "disk on fire"},
      {"not an exception class", [] { throw 7; }, "Unknown error"},
  };
  TForm form(nullptr);
  auto* failing = new TButton(&form);
  auto* working = new TButton(&form);
  int working_clicks = 0;
  working->OnClick = [&](TObject*) { ++working_clicks; };
  for (const Case& c : cases) {
    failing->OnClick = [&c](TObject*) { c.raise(); };
    // In a child process, so that a crash fails this case alone; the child's exit code
    // is the number of clicks the working button handled.
    EXPECT_EXIT(
        {
          ClickByUser(*failing);
          ClickByUser(*working);
          std::exit(working_clicks);
        },
        ::testing::ExitedWithCode(1), ::testing::HasSubstr(c.written))
        << c.name;
  }
#endif
}

TEST_F(ControlsTest, ImageHasNoBitmapUntilItsCanvasIsUsedAndKeepsItsFirstSize) {
  auto* image = new TImage(form_);
  image->SetBounds(5, 6, 105, 70);
  EXPECT_EQ(image->Bitmap(), nullptr);

  image->Canvas();
  ASSERT_NE(image->Bitmap(), nullptr);
  EXPECT_EQ(image->Bitmap()->Width(), 105);
  EXPECT_EQ(image->Bitmap()->Height(), 70);

  // Kept, at its first size, when the control grows.
  platform::TBitmap* bitmap = image->Bitmap();
  image->SetBounds(0, 0, 300, 200);
  image->Canvas();
  EXPECT_EQ(image->Bitmap(), bitmap);
  EXPECT_EQ(image->Bitmap()->Width(), 105);
  EXPECT_EQ(image->Bitmap()->Height(), 70);
}

// A filled square [left, left + 3) x [top, top + 3) of colour, pen and brush alike.
platform::TImage::TOverlay Square(int left, int top, platform::TColor colour) {
  return [=](platform::TCanvas& canvas) {
    canvas.SetPenColor(colour);
    canvas.SetBrushColor(colour);
    canvas.Rectangle(left, top, left + 3, top + 3);
  };
}

TEST_F(ControlsTest, ImageShowsOverlaysInOrderOverACopyOfItsBitmapAndTheBitmapAloneWithout) {
  constexpr platform::TColor kRed = 0x0000FF;
  constexpr platform::TColor kBlue = 0xFF0000;
  constexpr platform::TColor kGreen = 0x00FF00;
  auto* image = new TImage(form_);
  image->SetBounds(0, 0, 12, 8);
  EXPECT_EQ(image->Shown(), nullptr);
  image->Canvas().SetPenColor(kGreen);
  image->Canvas().MoveTo(0, 0);
  image->Canvas().LineTo(12, 0);
  const platform::Raster& bitmap = image->Bitmap()->Pixels();
  const auto shown_by_peer = [&] { return World().pictures.at(&image->Peer()); };
  EXPECT_EQ(shown_by_peer(), &bitmap);
  EXPECT_EQ(image->Shown(), &bitmap);

  // The second square overlaps the first at (3, 3) and lies over it; the first covers
  // the bitmap's green row at (1, 0) .. (3, 0).
  image->SetOverlays({Square(1, 0, kRed), Square(3, 3, kBlue)});
  const platform::Raster* shown = image->Shown();
  ASSERT_NE(shown, &bitmap);
  EXPECT_EQ(shown_by_peer(), shown);
  EXPECT_EQ(shown->Pixel(1, 0), kRed);
  EXPECT_EQ(shown->Pixel(2, 2), kRed);
  EXPECT_EQ(shown->Pixel(3, 3), kBlue);
  EXPECT_EQ(shown->Pixel(5, 5), kBlue);
  EXPECT_EQ(shown->Pixel(0, 0), kGreen);
  EXPECT_EQ(shown->Pixel(11, 0), kGreen);
  EXPECT_EQ(shown->Pixel(6, 6), platform::TColor{0xFFFFFF});
  // The bitmap keeps what was drawn on it.
  EXPECT_EQ(bitmap.Pixel(1, 0), kGreen);
  EXPECT_EQ(bitmap.Pixel(3, 3), platform::TColor{0xFFFFFF});

  // Drawing on the bitmap shows again under the overlays.
  image->Canvas().MoveTo(0, 7);
  image->Canvas().LineTo(12, 7);
  EXPECT_EQ(image->Shown()->Pixel(6, 7), kGreen);
  EXPECT_EQ(image->Shown()->Pixel(4, 4), kBlue);

  image->SetOverlays({});
  EXPECT_EQ(image->Shown(), &bitmap);
  EXPECT_EQ(shown_by_peer(), &bitmap);
}

}  // namespace

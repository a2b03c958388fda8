// The Windows form told by the system that its window is on a screen of another
// resolution (WM_DPICHANGED, with the place and size the system suggests for it): the
// form is laid out again from its design, every control takes the new font, and the
// window takes the suggested rectangle. Real windows, hidden: under Wine this needs an
// X display.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <ostream>
#include <string>

#include "platform/application.h"
#include "platform/tests/designed_forms.h"
#include "platform/win32/testing/screen_font.h"
#include "platform/win32/window_peer.h"
#include "test_support/row_name.h"

namespace {

using platform::testing::PGothicForm;
using platform::win32::testing::MeasureWindowFont;

HWND HandleOf(const platform::TControl& control) {
  return dynamic_cast<platform::win32::WindowPeer&>(control.Peer()).Handle();
}
HWND HandleOf(const platform::TForm& form) { return dynamic_cast<platform::win32::WindowPeer&>(form.Peer()).Handle(); }

// A rectangle by its edges, comparable and printable (RECT is neither).
struct Edges {
  int left, top, right, bottom;
  bool operator==(const Edges&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Edges& edges) {
  return out << "{" << edges.left << ", " << edges.top << ", " << edges.right << ", " << edges.bottom << "}";
}
Edges EdgesOf(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

// In the client coordinates of the form.
Edges BoundsOf(HWND control) {
  RECT bounds{};
  GetWindowRect(control, &bounds);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&bounds), 2);
  return EdgesOf(bounds);
}

Edges WindowRectOf(HWND window) {
  RECT frame{};
  GetWindowRect(window, &frame);
  return EdgesOf(frame);
}

// The character height of the font a control has (WM_GETFONT).
int CharacterHeightOf(HWND control) {
  const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  LOGFONTW description{};
  if (font == nullptr || GetObjectW(font, sizeof(description), &description) == 0) return 0;
  return description.lfHeight;
}

// The text height (tmHeight) of the font a control has, on the screen.
int TextHeightOf(HWND control) {
  const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  const HDC screen = GetDC(nullptr);
  const HGDIOBJ previous = SelectObject(screen, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen, &metrics);
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  return metrics.tmHeight;
}

struct DpiCase {
  std::string name;
  int pixels_per_inch;
  // The font's character height there: -19 x dpi / 96, halves away from zero.
  int font_height;
  RECT suggested;
};

void PrintTo(const DpiCase& row, std::ostream* out) { *out << row.name; }

class DpiChange : public ::testing::TestWithParam<DpiCase> {
 protected:
  DpiChange() {
    application_.Initialize();
    application_.CreateForm(form_);
  }

  void SendDpiChanged(int pixels_per_inch, RECT suggested) {
    SendMessageW(HandleOf(*form_), WM_DPICHANGED, MAKEWPARAM(pixels_per_inch, pixels_per_inch),
                 reinterpret_cast<LPARAM>(&suggested));
  }

  platform::TApplication application_;
  PGothicForm* form_ = nullptr;
};

TEST_P(DpiChange, LaysTheFormOutAgainAndTakesTheSuggestedRectangle) {
  const DpiCase& row = GetParam();
  ASSERT_EQ(form_->PixelsPerInch(), 96) << "the tests expect a screen of 96 dpi";
  SendDpiChanged(row.pixels_per_inch, row.suggested);

  EXPECT_EQ(form_->PixelsPerInch(), row.pixels_per_inch);
  const auto font = MeasureWindowFont(row.font_height);
  for (const platform::TControl* control :
       std::initializer_list<const platform::TControl*>{form_->Label, form_->Edit, form_->Button}) {
    EXPECT_EQ(CharacterHeightOf(HandleOf(*control)), row.font_height);
    EXPECT_EQ(TextHeightOf(HandleOf(*control)), font.text_height);
  }
  const auto designed = MeasureWindowFont(-19);
  // The designed font was 19 pixels tall by definition, whatever face stands in for it here.
  const auto scaled = [&](int value) { return static_cast<int>(std::lround(value * font.text_height / 19.0)); };
  const auto scaled_rect = [&](int left, int top, int width, int height) {
    return Edges{scaled(left), scaled(top), scaled(left) + scaled(width), scaled(top) + scaled(height)};
  };
  EXPECT_EQ(BoundsOf(HandleOf(*form_->Edit)), scaled_rect(64, 16, 57, 27));
  EXPECT_EQ(BoundsOf(HandleOf(*form_->Button)), scaled_rect(96, 128, 75, 25));
  EXPECT_EQ(BoundsOf(HandleOf(*form_->Picture)), scaled_rect(96, 160, 105, 105));
  EXPECT_EQ(BoundsOf(HandleOf(*form_->Label)),
            (Edges{scaled(24), scaled(16), scaled(24) + font.caption_width, scaled(16) + font.text_height}));
  EXPECT_EQ(WindowRectOf(HandleOf(*form_)), EdgesOf(row.suggested));

  // Back on the design's screen: everything as designed, exactly.
  const RECT back{192, 107, 192 + 500, 107 + 400};
  SendDpiChanged(96, back);
  EXPECT_EQ(form_->PixelsPerInch(), 96);
  EXPECT_EQ(CharacterHeightOf(HandleOf(*form_->Edit)), -19);
  EXPECT_EQ(BoundsOf(HandleOf(*form_->Edit)), (Edges{64, 16, 64 + 57, 16 + 27}));
  EXPECT_EQ(BoundsOf(HandleOf(*form_->Picture)), (Edges{96, 160, 96 + 105, 160 + 105}));
  EXPECT_EQ(BoundsOf(HandleOf(*form_->Label)), (Edges{24, 16, 24 + designed.caption_width, 16 + designed.text_height}));
  EXPECT_EQ(WindowRectOf(HandleOf(*form_)), EdgesOf(back));
}

INSTANTIATE_TEST_SUITE_P(Cases, DpiChange,
                         ::testing::Values(
                             // -19 x 1.5 = -28.5.
                             DpiCase{"To144", 144, -29, {300, 200, 300 + 650, 200 + 440}},
                             // -19 x 1.25 = -23.75.
                             DpiCase{"To120", 120, -24, {250, 150, 250 + 540, 150 + 360}},
                             // -19 x 2.
                             DpiCase{"To192", 192, -38, {0, 0, 870, 590}}),
                         test_support::RowName);

}  // namespace

// The Windows form told by the system that its window is on a screen of another
// resolution (WM_DPICHANGED, with the place and size the system suggests for it): the
// form is laid out again from its design, every control takes the new font, and the
// window goes to the suggested place with the client size laid out again, framed at the
// new resolution. Real windows, hidden: under Wine this needs an X display.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>

#include "platform/application.h"
#include "platform/tests/designed_forms.h"
#include "platform/win32/native_peer.h"
#include "platform/win32/testing/screen_font.h"
#include "platform/win32/window_frame.h"
#include "test_support/row_name.h"

namespace {

using platform::testing::PGothicForm;
using platform::win32::testing::MeasureWindowFont;

HWND HandleOf(const platform::TControl& control) {
  return dynamic_cast<platform::win32::NativePeer&>(control.Peer()).Handle();
}
HWND HandleOf(const platform::TForm& form) { return dynamic_cast<platform::win32::NativePeer&>(form.Peer()).Handle(); }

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

Edges ClientRectOf(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return EdgesOf(client);
}

// The system's own frame at a resolution, where it has AdjustWindowRectExForDpi (Wine
// has), else null.
std::optional<RECT> SystemFrameAt(HWND window, RECT client, UINT pixels_per_inch) {
  using Function = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
  const auto adjust = reinterpret_cast<Function>(
      reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
  if (adjust == nullptr) return std::nullopt;
  adjust(&client, static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)), FALSE,
         static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)), pixels_per_inch);
  return client;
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

TEST_P(DpiChange, LaysTheFormOutAgainAndTakesTheSuggestedPlace) {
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
  // The client size laid out again from the design, in a frame of the new resolution
  // (a frame of the system's resolution is thinner there), at the suggested place.
  const std::optional<RECT> frame =
      SystemFrameAt(HandleOf(*form_), {0, 0, scaled(416), scaled(263)}, static_cast<UINT>(row.pixels_per_inch));
  ASSERT_TRUE(frame.has_value()) << "the system has no AdjustWindowRectExForDpi";
  EXPECT_EQ(WindowRectOf(HandleOf(*form_)),
            (Edges{row.suggested.left, row.suggested.top, row.suggested.left + frame->right - frame->left,
                   row.suggested.top + frame->bottom - frame->top}));

  // Back on the design's screen: everything as designed, exactly; the client size too,
  // since the size remembered is the one the window has, whatever the system suggests.
  const RECT back{192, 107, 192 + 500, 107 + 400};
  SendDpiChanged(96, back);
  EXPECT_EQ(form_->PixelsPerInch(), 96);
  EXPECT_EQ(CharacterHeightOf(HandleOf(*form_->Edit)), -19);
  EXPECT_EQ(BoundsOf(HandleOf(*form_->Edit)), (Edges{64, 16, 64 + 57, 16 + 27}));
  EXPECT_EQ(BoundsOf(HandleOf(*form_->Picture)), (Edges{96, 160, 96 + 105, 160 + 105}));
  EXPECT_EQ(BoundsOf(HandleOf(*form_->Label)), (Edges{24, 16, 24 + designed.caption_width, 16 + designed.text_height}));
  EXPECT_EQ(ClientRectOf(HandleOf(*form_)), (Edges{0, 0, 416, 263}));
  const Edges window = WindowRectOf(HandleOf(*form_));
  EXPECT_EQ(window.left, back.left);
  EXPECT_EQ(window.top, back.top);
}

// The frame follows the resolution it is asked for: a window on a monitor of another
// resolution than the system's has its caption and borders at that monitor's size.
TEST(WindowFrame, FollowsTheResolutionAskedFor) {
  constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  const RECT client{0, 0, 416, 263};
  RECT system = client;
  AdjustWindowRectEx(&system, kStyle, FALSE, 0);
  const UINT system_dpi = platform::win32::WindowPixelsPerInch(nullptr);
  EXPECT_EQ(EdgesOf(platform::win32::OuterRectForClient(client, kStyle, 0, system_dpi)), EdgesOf(system));

  const RECT doubled = platform::win32::OuterRectForClient(client, kStyle, 0, 2 * system_dpi);
  // The caption and the borders grow with the resolution; the client stays inside.
  EXPECT_GT(doubled.bottom - doubled.top, system.bottom - system.top);
  EXPECT_GT(doubled.right - doubled.left, system.right - system.left);
  EXPECT_LT(doubled.top, system.top);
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

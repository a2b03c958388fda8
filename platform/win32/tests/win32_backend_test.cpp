// The Windows backend through the system's own eyes: where the window is, what the
// dialog manager does with the keys, which button is the default, which window owns an
// error box and where the focus goes after it, how a form closes, what the image control
// paints, the floating-point control word inside a window procedure, and the image that
// Copy offers while another program holds the clipboard. Real windows: under Wine this
// needs an X display.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <future>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/peers.h"
#include "platform/std_controls.h"
#include "platform/testing/test_driver.h"
#include "platform/win32/native_peer.h"
#include "platform/win32/testing/screen_font.h"
#include "rtl/errors.h"
#include "rtl/fpu.h"
#include "test_support/row_name.h"

namespace {

using platform::TButton;
using platform::TEdit;
using platform::TForm;

// The main window's description: the same places, font and tab order.
class TestForm : public TForm {
 public:
  // The buttons and edit boxes are created in tab order: go, exit, n_edit, p_edit. The focus and
  // Tab tests depend on that order, so a new control placed between them changes their expected
  // results.
  explicit TestForm(platform::TComponent* owner) : TForm(owner, "TTestForm") {
    SetCaption("Form1");
    SetLeft(192);
    SetTop(107);
    SetClientWidth(416);
    SetClientHeight(263);
    SetFont({"ＭＳ Ｐゴシック", -19});
    label = new platform::TLabel(this);
    // The width and height given here do not last: once the caption is set, the label is expected
    // to have the measured size of its text, whatever font stands in on this machine.
    label->SetBounds(24, 16, 34, 19);
    label->SetCaption("N = ");
    image = new platform::TImage(this);
    image->SetBounds(96, 160, 105, 105);
    // The button gets the address of a counter that is a member of this form. Member initialisers
    // run before the constructor body, so the counter is already 0 here.
    go = NewButton("GO", 96, &go_clicks);
    exit = NewButton("Exit", 240, &exit_clicks);
    n_edit = NewEdit("5", 64);
    p_edit = NewEdit("0.5", 216);
  }

  platform::TLabel* label = nullptr;
  platform::TImage* image = nullptr;
  TButton* go = nullptr;
  TButton* exit = nullptr;
  TEdit* n_edit = nullptr;
  TEdit* p_edit = nullptr;
  int go_clicks = 0;
  int exit_clicks = 0;

 private:
  TButton* NewButton(const char* caption, int left, int* clicks) {
    auto* button = new TButton(this);
    button->SetBounds(left, 128, 75, 25);
    button->SetCaption(caption);
    button->OnClick = [clicks](platform::TObject*) { ++*clicks; };
    return button;
  }
  TEdit* NewEdit(const char* text, int left) {
    auto* edit = new TEdit(this);
    edit->SetBounds(left, 16, 57, 27);
    edit->SetText(text);
    return edit;
  }
};

HWND HandleOf(const platform::TControl& control) {
  // The cast is to a reference, so a peer of another backend throws std::bad_cast instead of
  // yielding a wrong handle.
  return dynamic_cast<platform::win32::NativePeer&>(control.Peer()).Handle();
}
HWND HandleOf(const TForm& form) { return dynamic_cast<platform::win32::NativePeer&>(form.Peer()).Handle(); }

// Dispatches what is posted so far through the application's own message loop, with
// its dialog navigation: the quit comes only once the posted messages are taken.
void RunPostedMessages() {
  PostQuitMessage(0);
  platform::peer::NewApplication()->Run();
}

// Each test gets a fresh application and form, with the form created but still hidden. Tests that
// need focus or painting show it through the driver first.
class Win32BackendTest : public ::testing::Test {
 protected:
  Win32BackendTest() : driver_(platform::testing::NewTestDriver()) {
    application_.Initialize();
    application_.CreateForm(form_);
  }

  HWND Window() const { return HandleOf(*form_); }

  // Declared first, so the driver exists before the application creates any window and is
  // destroyed only after the application is gone.
  std::unique_ptr<platform::testing::TestDriver> driver_;
  platform::TApplication application_;
  TestForm* form_ = nullptr;
};

TEST_F(Win32BackendTest, TheWindowOpensAsDescribedWithTheFocusOnTheFirstButton) {
  driver_->ShowForm(*form_);
  RECT frame{};
  GetWindowRect(Window(), &frame);
  EXPECT_EQ(frame.left, 192);
  EXPECT_EQ(frame.top, 107);
  RECT client{};
  // A client rectangle starts at 0, 0, so its right and bottom are the width and height.
  GetClientRect(Window(), &client);
  EXPECT_EQ(client.right, 416);
  EXPECT_EQ(client.bottom, 263);
  EXPECT_FALSE(IsZoomed(Window()));

  wchar_t text[32] = {};
  GetClassNameW(Window(), text, 32);
  EXPECT_EQ(std::wstring(text), L"TTestForm");
  GetWindowTextW(Window(), text, 32);
  EXPECT_EQ(std::wstring(text), L"Form1");
  GetWindowTextW(HandleOf(*form_->p_edit), text, 32);
  EXPECT_EQ(std::wstring(text), L"0.5");
  EXPECT_EQ(GetFocus(), HandleOf(*form_->go));
}

TEST_F(Win32BackendTest, MaximisingIsInEffectWhenTheCallReturnsAndRestoringUndoesIt) {
  // Asked for while hidden, the state waits for the window to be shown.
  form_->SetWindowState(platform::wsMaximized);
  // The state is remembered but must not bring the window up. It is set back to normal before the
  // form is shown, so that the maximising further down starts from a normal window.
  EXPECT_FALSE(IsWindowVisible(Window()));
  EXPECT_EQ(form_->WindowState(), platform::wsMaximized);
  form_->SetWindowState(platform::wsNormal);
  driver_->ShowForm(*form_);

  form_->SetWindowState(platform::wsMaximized);
  EXPECT_TRUE(IsZoomed(Window()));
  MONITORINFO monitor{};
  // GetMonitorInfoW fails unless the size is filled in first, and the work area would then stay
  // all zeros.
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(Window(), MONITOR_DEFAULTTOPRIMARY), &monitor);
  // A maximised window's frame lies beyond the work area: its client area is as wide.
  EXPECT_EQ(form_->ClientWidth(), monitor.rcWork.right - monitor.rcWork.left);

  form_->SetWindowState(platform::wsNormal);
  EXPECT_FALSE(IsZoomed(Window()));
  EXPECT_EQ(form_->ClientWidth(), 416);
  EXPECT_EQ(form_->ClientHeight(), 263);
}

// The click counts are totals after the one key press; they start from 0 because every case has
// its own form.
struct KeyCase {
  const char* name;
  const char* focused;  // "go", "exit", "n_edit" or "p_edit"
  WPARAM key;
  bool shift;
  int go_clicks;
  int exit_clicks;
  const char* focused_after;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class Keys : public Win32BackendTest, public ::testing::WithParamInterface<KeyCase> {
 protected:
  // Any name other than the first three gives p_edit, so a new control needs its own line here
  // before a case can use it.
  platform::TWinControl* Named(const std::string& name) const {
    if (name == "go") return form_->go;
    if (name == "exit") return form_->exit;
    if (name == "n_edit") return form_->n_edit;
    return form_->p_edit;
  }
};

// The key is posted, not sent: a sent message would go straight to the control's window procedure
// and miss the message loop, where the dialog navigation happens.
TEST_P(Keys, GoThroughTheDialogManager) {
  const KeyCase& c = GetParam();
  driver_->ShowForm(*form_);
  Named(c.focused)->SetFocus();
  ASSERT_EQ(GetFocus(), HandleOf(*Named(c.focused)));

  // Posting a key message does not change the thread's key state, which is where the dialog
  // manager looks for Shift. It is therefore set by hand; the high bit, 0x80, means the key is
  // down.
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  const BYTE shift_before = keys[VK_SHIFT];
  keys[VK_SHIFT] = c.shift ? 0x80 : 0;
  SetKeyboardState(keys);
  PostMessageW(GetFocus(), WM_KEYDOWN, c.key, 1);
  // Bits 30 and 31 mark a key that was down and is now released, with a repeat count of 1. Both
  // messages are posted before either is dispatched, so both go to the same control even when Tab
  // moves the focus. Space needs this one, since a button clicks when the key comes up.
  PostMessageW(GetFocus(), WM_KEYUP, c.key, static_cast<LPARAM>(0xC0000001u));
  RunPostedMessages();
  // Put back only after the messages have been dispatched, since Shift is looked up during
  // dispatch; left as it was set, it would carry over into later tests on this thread.
  keys[VK_SHIFT] = shift_before;
  SetKeyboardState(keys);

  EXPECT_EQ(form_->go_clicks, c.go_clicks);
  EXPECT_EQ(form_->exit_clicks, c.exit_clicks);
  EXPECT_EQ(GetFocus(), HandleOf(*Named(c.focused_after)));
}

// The Tab cases follow the ring go, exit, n_edit, p_edit and back to go: one step on from exit,
// the wrap from p_edit, and one step back from n_edit.
INSTANTIATE_TEST_SUITE_P(
    Cases, Keys,
    ::testing::Values(KeyCase{"EnterClicksTheFocusedButton", "exit", VK_RETURN, false, 0, 1, "exit"},
                      KeyCase{"SpaceClicksTheFocusedButton", "go", VK_SPACE, false, 1, 0, "go"},
                      KeyCase{"EnterInAnEditBoxClicksNothing", "n_edit", VK_RETURN, false, 0, 0, "n_edit"},
                      KeyCase{"EscapeClicksNothing", "exit", VK_ESCAPE, false, 0, 0, "exit"},
                      KeyCase{"TabMovesOnInTheTabOrder", "exit", VK_TAB, false, 0, 0, "n_edit"},
                      KeyCase{"TabFromTheLastGoesToTheFirst", "p_edit", VK_TAB, false, 0, 0, "go"},
                      KeyCase{"ShiftTabMovesBack", "n_edit", VK_TAB, true, 0, 0, "exit"}),
    test_support::RowName);

TEST_F(Win32BackendTest, TheDefaultButtonFollowsTheFocusAndAnEditBoxHasNone) {
  driver_->ShowForm(*form_);
  // The button's kind sits in the low bits of its window style; the mask removes the other style
  // bits before the comparison.
  const auto type_of = [](const TButton* button) {
    return static_cast<DWORD>(GetWindowLongW(HandleOf(*button), GWL_STYLE)) & static_cast<DWORD>(BS_TYPEMASK);
  };
  struct Row {
    const char* name;
    platform::TWinControl* focused;
    const TButton* default_button;  // nullptr: none
  };
  // The form opens with the focus on GO, so starting with Exit makes every row a real move. The
  // last row leaves a button that was the default, which must then lose that look.
  const Row rows[] = {
      {"Exit", form_->exit, form_->exit}, {"GO", form_->go, form_->go}, {"NEdit", form_->n_edit, nullptr}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.focused->SetFocus();
    driver_->ProcessEvents();
    for (const TButton* button : {form_->go, form_->exit}) {
      EXPECT_EQ(type_of(button), static_cast<DWORD>(button == row.default_button ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON));
    }
    // The answer holds DC_HASDEFID in its high word and the button's control identifier in its low
    // word. The dialog manager asks this when Enter is pressed, so it has to agree with the button
    // styles checked above.
    const auto answer = static_cast<DWORD>(SendMessageW(Window(), DM_GETDEFID, 0, 0));
    if (row.default_button == nullptr) {
      EXPECT_NE(HIWORD(answer), DC_HASDEFID);
    } else {
      EXPECT_EQ(HIWORD(answer), DC_HASDEFID);
      EXPECT_EQ(static_cast<int>(LOWORD(answer)), GetDlgCtrlID(HandleOf(*row.default_button)));
    }
  }
}

TEST_F(Win32BackendTest, TheErrorBoxShowsTitleAndTextAndTheFocusComesBack) {
  driver_->ShowForm(*form_);
  form_->p_edit->SetFocus();
  application_.SetTitle("Binomial");
  // The message has no full stop at its end; the box is expected to show it with one added.
  application_.ShowException(rtl::Exception("範囲チェックエラー"));
  const std::vector<platform::testing::ShownDialog> expected{{"Binomial", "範囲チェックエラー."}};
  EXPECT_EQ(driver_->Dialogs(), expected);
  // Pending messages are handled first, so that the focus is checked after everything the closing
  // box has set off.
  driver_->ProcessEvents();
  EXPECT_EQ(GetFocus(), HandleOf(*form_->p_edit));
}

// The owner of the next error box as it comes up, and whether the owner then takes input.
struct BoxOwnerWatch {
  // The initial values make the test fail if no box is seen: no owner, an owner still enabled, and
  // a count of 0.
  HWND owner = nullptr;
  bool owner_enabled = true;
  int boxes = 0;
};
// A hook procedure receives no data of its own, so the watch is reached through this pointer; null
// means that nothing is recorded. The hook runs on the thread that installed it, so no lock is
// needed.
BoxOwnerWatch* box_owner_watch = nullptr;

// For HCBT_ACTIVATE, wparam is the window about to become active; for other codes it may be
// something else, so the code is tested before the handle is used. The class #32770 is that of the
// system's dialogs, message boxes included. The call is always passed on, so that the driver's
// hook still gets to answer the box.
LRESULT CALLBACK WatchBoxOwner(int code, WPARAM wparam, LPARAM lparam) noexcept {
  const auto window = reinterpret_cast<HWND>(wparam);
  wchar_t class_name[16] = {};
  if (code == HCBT_ACTIVATE && box_owner_watch != nullptr && GetClassNameW(window, class_name, 16) > 0 &&
      std::wstring(class_name) == L"#32770") {
    box_owner_watch->owner = GetWindow(window, GW_OWNER);
    box_owner_watch->owner_enabled = IsWindowEnabled(box_owner_watch->owner) != FALSE;
    ++box_owner_watch->boxes;
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

// Activates a window and waits until it has stayed active for a while: under Wine on X the
// form's own activation by the window manager can arrive after a later SetActiveWindow.
void ActivateAndSettle(HWND window) {
  // The window must be found active in 5 polls running, about 50 ms; any loss starts the count
  // again. After 200 polls, about 2 s, the wait ends without reporting failure, so the caller has
  // to check the active window itself.
  constexpr int kPollsToSettle = 5;
  constexpr int kMostPolls = 200;
  int settled = 0;
  for (int poll = 0; poll < kMostPolls && settled < kPollsToSettle; ++poll) {
    if (GetActiveWindow() != window) {
      settled = 0;
      SetForegroundWindow(window);
      SetActiveWindow(window);
    } else {
      ++settled;
    }
    // Activation changes reach the window as messages, so the queue is emptied on every poll;
    // sleeping alone would never let a late one arrive.
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) DispatchMessageW(&message);
    Sleep(10);
  }
}

TEST_F(Win32BackendTest, TheErrorBoxIsOwnedByTheFormAndDisablesItWhileAnotherWindowIsActive) {
  driver_->ShowForm(*form_);
  // Another window has been activated since, as another program's would be.
  const HWND other = CreateWindowExW(0, L"STATIC", L"another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 600, 400, 200,
                                     100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(other, nullptr);
  ActivateAndSettle(other);
  ASSERT_EQ(GetActiveWindow(), other);

  BoxOwnerWatch watch;
  box_owner_watch = &watch;
  // After the driver's hook, so called before it: the box is seen before it is answered.
  const HHOOK hook = SetWindowsHookExW(WH_CBT, &WatchBoxOwner, nullptr, GetCurrentThreadId());
  application_.ShowException(rtl::Exception("範囲チェックエラー"));
  // The watch is a local variable, so the hook and the pointer to it must both be gone before the
  // test returns.
  UnhookWindowsHookEx(hook);
  box_owner_watch = nullptr;

  EXPECT_EQ(watch.boxes, 1);
  EXPECT_EQ(watch.owner, Window());
  EXPECT_FALSE(watch.owner_enabled);
  // Answered: the form takes input again; the other window was never the box's.
  EXPECT_TRUE(IsWindowEnabled(Window()));
  // A message box disables only its owner, so had the other window been taken as owner, the checks
  // recorded in the hook would differ.
  EXPECT_TRUE(IsWindowEnabled(other));
  DestroyWindow(other);
}

TEST_F(Win32BackendTest, ClickHandlersRunWithTheProgramsControlWordBeforeAndAfterAnErrorBox) {
  rtl::InitFloatingPointUnit();
  driver_->ShowForm(*form_);
  std::uint16_t in_click = 0;
  std::uint16_t after_box = 0;
  // This replaces the counting handler, so go_clicks stays at 0. The control word is read inside
  // the handler because it is called from a window procedure, and again after the box has run its
  // own message loop.
  form_->go->OnClick = [&](platform::TObject*) {
    in_click = rtl::FloatingPointControlWord();
    application_.ShowException(std::runtime_error("stop"));
    after_box = rtl::FloatingPointControlWord();
  };
  driver_->Click(*form_->go);
  EXPECT_EQ(in_click, rtl::kControlWord);
  EXPECT_EQ(after_box, rtl::kControlWord);
  // One recorded box also proves that the handler really ran.
  EXPECT_EQ(driver_->Dialogs().size(), 1u);
}

// A message of 0 stands for closing through the form's own Close(); any other is sent to the
// window.
struct CloseCase {
  const char* name;
  UINT message;
  WPARAM wparam;
};
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class Closing : public Win32BackendTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(Closing, DestroysTheWindowAndEndsTheApplication) {
  const CloseCase& c = GetParam();
  driver_->ShowForm(*form_);
  // Taken before closing, since afterwards this handle is what shows that the window is gone.
  const HWND window = Window();
  if (c.message == 0) {
    form_->Close();
  } else {
    SendMessageW(window, c.message, c.wparam, 0);
  }
  // No messages are processed between the close and these checks, so the window must be destroyed
  // by the time the call returns.
  EXPECT_FALSE(IsWindow(window));
  EXPECT_FALSE(form_->Visible());
  EXPECT_TRUE(application_.Terminated());
}

INSTANTIATE_TEST_SUITE_P(Cases, Closing,
                         ::testing::Values(CloseCase{"ByTheProgram", 0, 0},
                                           CloseCase{"ByTheWindowsCloseCommand", WM_SYSCOMMAND, SC_CLOSE}),
                         test_support::RowName);

TEST_F(Win32BackendTest, TheImageShowsItsBitmapOneToOneAndTheFormsColourBeyondIt) {
  driver_->ShowForm(*form_);
  // Red is the low byte in both TColor and COLORREF, so the value can be compared with GetPixel
  // directly.
  constexpr canvas::TColor kRed = 0x0000FF;
  platform::TCanvas& canvas = form_->image->Canvas();  // 105 x 105, white
  canvas.SetPenColor(kRed);
  canvas.SetBrushColor(kRed);
  canvas.Rectangle(10, 20, 30, 40);
  // Only the control grows; the bitmap stays 105 wide. At x = 120 the form's colour must show. If
  // the bitmap were stretched to 150, that point would show its column 84, which is white.
  form_->image->SetWidth(150);
  // Lets the repaint happen before the pixels are read from the screen.
  driver_->ProcessEvents();

  struct Row {
    const char* name;
    int x;
    int y;
    COLORREF color;
  };
  const Row rows[] = {{"InTheRectangle", 15, 25, kRed},
                      {"OnTheWhiteBitmap", 50, 50, RGB(255, 255, 255)},
                      {"BeyondTheBitmap", 120, 50, GetSysColor(COLOR_BTNFACE)}};
  const HWND image = HandleOf(*form_->image);
  const HDC dc = GetDC(image);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(GetPixel(dc, row.x, row.y), row.color);
  }
  ReleaseDC(image, dc);
}

// The clipboard held open by another thread, as another program holds it, until it goes.
class ClipboardHeldElsewhere {
 public:
  // The clipboard has to be closed by the thread that opened it, so the holder does both and waits
  // in between. The result is passed on even when opening fails, so that Held() never hangs.
  ClipboardHeldElsewhere()
      : holder_([this] {
          const bool opened = OpenClipboard(nullptr) != FALSE;
          opened_.set_value(opened);
          release_.get_future().wait();
          if (opened) CloseClipboard();
        }) {}
  ~ClipboardHeldElsewhere() {
    // The release must come before the join, or the join would wait for ever on a thread still
    // waiting for it.
    release_.set_value();
    holder_.join();
  }
  ClipboardHeldElsewhere(const ClipboardHeldElsewhere&) = delete;
  ClipboardHeldElsewhere& operator=(const ClipboardHeldElsewhere&) = delete;

  // Waits until the thread has tried to open the clipboard. A future gives its value once, so this
  // may be called only once per object.
  bool Held() { return opened_future_.get(); }

 private:
  std::promise<bool> opened_;
  std::future<bool> opened_future_ = opened_.get_future();
  std::promise<void> release_;
  // Declared last, so that the promises the thread uses are constructed before it starts.
  std::thread holder_;
};

// The pixels of the clipboard's CF_DIB (32 bits a pixel, bottom-up), as a paste reads them.
std::vector<std::uint32_t> PastedPixels() {
  // Stays empty if the clipboard cannot be opened or holds no bitmap, which then fails the
  // comparison in the test.
  std::vector<std::uint32_t> pixels;
  if (OpenClipboard(nullptr) == FALSE) return pixels;
  // The memory belongs to the clipboard: it is not freed here, and the pixels are copied out
  // before the clipboard is closed.
  if (HANDLE memory = GetClipboardData(CF_DIB)) {
    const auto* bytes = static_cast<const std::uint8_t*>(GlobalLock(memory));
    BITMAPINFOHEADER header{};
    std::memcpy(&header, bytes, sizeof(header));
    // Rows of 32-bit pixels need no padding, so width times height covers them: a 2 x 1 picture is
    // 2 values, 8 bytes. The height is positive for a bottom-up bitmap.
    pixels.resize(static_cast<std::size_t>(header.biWidth) * static_cast<std::size_t>(header.biHeight));
    // The pixels are taken from right after the header, whose own size field gives the offset, so
    // a longer header is skipped correctly too.
    std::memcpy(pixels.data(), bytes + header.biSize, pixels.size() * sizeof(std::uint32_t));
    GlobalUnlock(memory);
  }
  CloseClipboard();
  return pixels;
}

TEST_F(Win32BackendTest, ACopyRefusedByABusyClipboardLeavesTheEarlierCopyToPaste) {
  auto& desktop = dynamic_cast<platform::peer::DesktopForm&>(form_->Peer());
  const auto picture = [](canvas::TColor color) {
    std::unique_ptr<platform::Raster> raster = platform::peer::NewRaster(2, 1);
    raster->FillRect(0, 0, 2, 1, color);
    return raster;
  };
  // TColor keeps red in the low byte, while a 32-bit DIB pixel keeps blue there, so 0x0000FF is
  // expected back as 0xFFFF0000 with full alpha.
  desktop.CopyImageToClipboard(*picture(0x0000FF));  // red
  {
    // The inner block ends the hold before the paste; otherwise PastedPixels could not open the
    // clipboard and would return nothing.
    ClipboardHeldElsewhere elsewhere;
    ASSERT_TRUE(elsewhere.Held());
    // The refusal must be reported as an exception and must come before the clipboard is emptied,
    // or the red picture would be lost.
    EXPECT_THROW(desktop.CopyImageToClipboard(*picture(0xFF0000)), rtl::Exception);  // blue
  }
  // Red, opaque: the bytes B, G, R, A.
  EXPECT_EQ(PastedPixels(), (std::vector<std::uint32_t>{0xFFFF0000u, 0xFFFF0000u}));
}

TEST_F(Win32BackendTest, ALabelSizesItselfToItsCaptionInTheFormsFont) {
  // Measured at the same height as the form's font, -19, so the two must change together. The form
  // is never shown here: the label has to have its size while still hidden.
  const platform::win32::testing::ScreenFontMeasures font = platform::win32::testing::MeasureWindowFont(-19);
  EXPECT_EQ(form_->label->Width(), font.caption_width);
  EXPECT_EQ(form_->label->Height(), font.text_height);
}

}  // namespace

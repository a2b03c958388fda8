// The window's extras around the chart on the Windows backend, driven through the
// system: the tooltip control asked for its text after the pointer moved, the popup
// menu read and answered from a hook on its owner's messages, Ctrl+C through the
// application's message loop, the save dialog answered from a CBT hook, the clipboard
// read back as CF_DIB and, with its alpha, as the bitmap WIC makes of it, the saved
// file decoded by the system's PNG codec (WIC), and the names read through MSAA. Real
// windows: under Wine this needs an X display.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/chart_extras.h"
#include "app/main_form.h"
#include "app/tests/program_fixture.h"
#include "binomial/binomial.h"
#include "chart/range_shading.h"
#include "platform/application.h"
#include "platform/peers.h"
#include "platform/testing/test_driver.h"
#include "platform/win32/native_peer.h"
#include "platform/win32/utf16.h"
#include "platform/win32/win32_text_window.h"
#include "rtl/round.h"
#include "rtl/text_to_number.h"
#include "test_support/extended_values.h"
#include "test_support/row_name.h"
// These need windows.h before them.
#include <commctrl.h>
#include <dlgs.h>
#include <oleacc.h>
#include <wincodec.h>

namespace {

using platform::win32::Utf16;
using platform::win32::Utf8;
using rtl::extended;

HWND HandleOf(const platform::TControl& control) {
  return dynamic_cast<platform::win32::NativePeer&>(control.Peer()).Handle();
}
HWND HandleOf(const platform::TForm& form) { return dynamic_cast<platform::win32::NativePeer&>(form.Peer()).Handle(); }

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

// The texts of a combo box's list.
std::vector<std::string> ComboItems(HWND combo) {
  std::vector<std::string> items;
  const auto count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    std::wstring item(static_cast<std::size_t>(SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0)) + 1,
                      L'\0');
    SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item.data()));
    items.push_back(Utf8(item.c_str()));
  }
  return items;
}

std::string TextOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return Utf8(text);
}

// Pixels as the chart's colours, $00BBGGRR, row by row from the top.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> colors;
  bool operator==(const Pixels&) const = default;
};

Pixels PixelsOf(const platform::Raster& raster) {
  Pixels pixels{raster.Width(), raster.Height(), {}};
  for (int y = 0; y < raster.Height(); ++y)
    for (int x = 0; x < raster.Width(); ++x) pixels.colors.push_back(static_cast<std::uint32_t>(raster.Pixel(x, y)));
  return pixels;
}

// Rows of 32-bit B, G, R, X pixels, from the top when top_down.
Pixels FromBgrx(const std::uint8_t* bytes, int width, int height, bool top_down) {
  Pixels pixels{width, height, {}};
  for (int row = 0; row < height; ++row) {
    const std::uint8_t* line =
        bytes + static_cast<std::size_t>(top_down ? row : height - 1 - row) * static_cast<std::size_t>(width) * 4;
    for (int x = 0; x < width; ++x, line += 4) {
      pixels.colors.push_back(static_cast<std::uint32_t>(line[0]) << 16 | static_cast<std::uint32_t>(line[1]) << 8 |
                              line[2]);
    }
  }
  return pixels;
}

void EmptyTheClipboard() {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  CloseClipboard();
}

// The clipboard's CF_DIB (32 bits a pixel, uncompressed), or no pixels.
Pixels ClipboardImage() {
  Pixels pixels;
  if (OpenClipboard(nullptr) == FALSE) return pixels;
  if (HANDLE memory = GetClipboardData(CF_DIB)) {
    if (const auto* header = static_cast<const BITMAPINFOHEADER*>(GlobalLock(memory))) {
      if (header->biBitCount == 32 && header->biCompression == BI_RGB) {
        pixels = FromBgrx(reinterpret_cast<const std::uint8_t*>(header) + header->biSize, header->biWidth,
                          header->biHeight < 0 ? -header->biHeight : header->biHeight, header->biHeight < 0);
      }
      GlobalUnlock(memory);
    }
  }
  CloseClipboard();
  return pixels;
}

std::string ClipboardText() {
  std::string text;
  if (OpenClipboard(nullptr) == FALSE) return text;
  if (HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(memory))) {
      text = Utf8(chars);
      GlobalUnlock(memory);
    }
  }
  CloseClipboard();
  return text;
}

// The system's imaging component (WIC), or null after a failure is reported.
IWICImagingFactory* NewWicFactory() {
  IWICImagingFactory* factory = nullptr;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IWICImagingFactory),
                              reinterpret_cast<void**>(&factory)))) {
    ADD_FAILURE() << "no WIC imaging factory";
    return nullptr;
  }
  return factory;
}

// The clipboard's image as a program that takes its alpha reads it: the bitmap the
// system makes of the clipboard's DIB (CF_BITMAP), through WIC with its alpha channel
// as 32-bit B, G, R, A; and how many of its pixels are not opaque (alpha below 255).
struct AlphaImage {
  Pixels pixels;
  std::size_t not_opaque = 0;
};
AlphaImage ClipboardBitmapWithAlpha() {
  AlphaImage image;
  IWICImagingFactory* factory = NewWicFactory();
  if (factory == nullptr) return image;
  IWICBitmap* bitmap = nullptr;
  if (OpenClipboard(nullptr) != FALSE) {
    // WIC copies the pixels: the handle stays the clipboard's.
    if (const auto handle = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP))) {
      if (FAILED(factory->CreateBitmapFromHBITMAP(handle, nullptr, WICBitmapUseAlpha, &bitmap))) bitmap = nullptr;
    }
    CloseClipboard();
  }
  IWICBitmapSource* converted = nullptr;
  UINT width = 0;
  UINT height = 0;
  if (bitmap != nullptr && SUCCEEDED(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, bitmap, &converted)) &&
      SUCCEEDED(converted->GetSize(&width, &height))) {
    std::vector<std::uint8_t> bytes(std::size_t{width} * height * 4);
    if (SUCCEEDED(converted->CopyPixels(nullptr, width * 4, static_cast<UINT>(bytes.size()), bytes.data()))) {
      image.pixels = FromBgrx(bytes.data(), static_cast<int>(width), static_cast<int>(height), true);
      for (std::size_t alpha = 3; alpha < bytes.size(); alpha += 4) {
        if (bytes[alpha] != 0xFF) ++image.not_opaque;
      }
    }
  } else {
    ADD_FAILURE() << "WIC cannot read the clipboard's bitmap";
  }
  if (converted != nullptr) converted->Release();
  if (bitmap != nullptr) bitmap->Release();
  factory->Release();
  return image;
}

// The PNG file as the system's own decoder reads it.
Pixels DecodePng(const std::filesystem::path& path) {
  Pixels pixels;
  IWICImagingFactory* factory = NewWicFactory();
  if (factory == nullptr) return pixels;
  IWICBitmapDecoder* decoder = nullptr;
  IWICBitmapFrameDecode* frame = nullptr;
  IWICBitmapSource* converted = nullptr;
  UINT width = 0;
  UINT height = 0;
  if (SUCCEEDED(factory->CreateDecoderFromFilename(path.wstring().c_str(), nullptr, GENERIC_READ,
                                                   WICDecodeMetadataCacheOnDemand, &decoder)) &&
      SUCCEEDED(decoder->GetFrame(0, &frame)) &&
      SUCCEEDED(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGR, frame, &converted)) &&
      SUCCEEDED(converted->GetSize(&width, &height))) {
    std::vector<std::uint8_t> bytes(std::size_t{width} * height * 4);
    if (SUCCEEDED(converted->CopyPixels(nullptr, width * 4, static_cast<UINT>(bytes.size()), bytes.data()))) {
      pixels = FromBgrx(bytes.data(), static_cast<int>(width), static_cast<int>(height), true);
    }
  } else {
    ADD_FAILURE() << "WIC cannot read " << path.string();
  }
  if (converted != nullptr) converted->Release();
  if (frame != nullptr) frame->Release();
  if (decoder != nullptr) decoder->Release();
  factory->Release();
  return pixels;
}

std::string AccessibleName(HWND window) {
  IAccessible* accessible = nullptr;
  // __uuidof: liboleacc's IID_IAccessible is not the GUID when it is linked before libuuid.
  if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&accessible)))) {
    return "(no accessible object)";
  }
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  std::string result = "(no name)";
  if (SUCCEEDED(accessible->get_accName(self, &name)) && name != nullptr) result = Utf8(name);
  SysFreeString(name);
  accessible->Release();
  return result;
}

// A popup menu seen from its owner's messages: the entries when it opens, then one
// chosen by the keys (Down to it, Enter) or, when none is wanted, the menu ended.
class MenuUser {
 public:
  MenuUser() : hook_(SetWindowsHookExW(WH_CALLWNDPROC, &Hook, nullptr, GetCurrentThreadId())) { the_user = this; }
  ~MenuUser() {
    UnhookWindowsHookEx(hook_);
    the_user = nullptr;
  }
  MenuUser(const MenuUser&) = delete;
  MenuUser& operator=(const MenuUser&) = delete;

  std::string choice;
  std::vector<std::string> captions;
  std::vector<bool> enabled;
  // The captions of the entries that showed a check mark.
  std::vector<std::string> checked;

 private:
  static LRESULT CALLBACK Hook(int code, WPARAM wparam, LPARAM lparam) noexcept {
    const auto* call = reinterpret_cast<const CWPSTRUCT*>(lparam);
    if (code == HC_ACTION && the_user != nullptr) {
      if (call->message == WM_INITMENUPOPUP) the_user->Opened(reinterpret_cast<HMENU>(call->wParam));
      if (call->message == WM_ENTERIDLE && call->wParam == MSGF_MENU)
        the_user->Idle(reinterpret_cast<HWND>(call->lParam));
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
  }

  void Opened(HMENU menu) {
    chosen_index_ = -1;
    answered_ = false;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
      wchar_t caption[64] = {};
      GetMenuStringW(menu, static_cast<UINT>(i), caption, 64, MF_BYPOSITION);
      captions.push_back(Utf8(caption));
      const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
      enabled.push_back((state & (MF_GRAYED | MF_DISABLED)) == 0);
      if ((state & MF_CHECKED) != 0) checked.push_back(captions.back());
      if (captions.back() == choice && enabled.back()) chosen_index_ = i;
    }
  }

  void Idle(HWND popup) {
    if (answered_) return;
    answered_ = true;
    if (chosen_index_ < 0) {
      EndMenu();
      return;
    }
    // From no selection, Down selects the first entry.
    for (int i = 0; i <= chosen_index_; ++i) PostMessageW(popup, WM_KEYDOWN, VK_DOWN, 1);
    PostMessageW(popup, WM_CHAR, L'\r', 1);
  }

  static inline MenuUser* the_user = nullptr;
  HHOOK hook_;
  int chosen_index_ = -1;
  bool answered_ = false;
};

// The save dialog and the question before a file is replaced, as a user answers them.
// The dialog is answered once its modal loop is idle (WM_ENTERIDLE to its owner), when
// it has filled its controls: the first time with save_path (or cancelled when it is
// empty), any later time cancelled. The question is answered as it is activated, ahead
// of the test driver's answer to message boxes.
class SaveDialogUser {
 public:
  SaveDialogUser()
      : idle_hook_(SetWindowsHookExW(WH_CALLWNDPROC, &IdleHook, nullptr, GetCurrentThreadId())),
        activation_hook_(SetWindowsHookExW(WH_CBT, &ActivationHook, nullptr, GetCurrentThreadId())) {
    the_user = this;
  }
  ~SaveDialogUser() {
    UnhookWindowsHookEx(activation_hook_);
    UnhookWindowsHookEx(idle_hook_);
    the_user = nullptr;
  }
  SaveDialogUser(const SaveDialogUser&) = delete;
  SaveDialogUser& operator=(const SaveDialogUser&) = delete;

  std::filesystem::path save_path;
  bool replace_existing = false;

  std::vector<std::string> titles;
  std::vector<std::string> suggested_files;
  std::vector<std::vector<std::string>> filters;
  int replace_questions = 0;

 private:
  static LRESULT CALLBACK IdleHook(int code, WPARAM wparam, LPARAM lparam) noexcept {
    const auto* call = reinterpret_cast<const CWPSTRUCT*>(lparam);
    if (code == HC_ACTION && the_user != nullptr && call->message == WM_ENTERIDLE && call->wParam == MSGF_DIALOGBOX) {
      the_user->DialogIdle(reinterpret_cast<HWND>(call->lParam));
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
  }

  static LRESULT CALLBACK ActivationHook(int code, WPARAM wparam, LPARAM lparam) noexcept {
    if (code == HCBT_ACTIVATE && the_user != nullptr && the_user->Question(reinterpret_cast<HWND>(wparam))) return 0;
    return CallNextHookEx(nullptr, code, wparam, lparam);
  }

  // The file name box: a combo box (cmb13) or an edit box (edt1), as the version has it.
  static HWND FileNameBox(HWND dialog) {
    if (HWND box = GetDlgItem(dialog, cmb13)) return box;
    return GetDlgItem(dialog, edt1);
  }

  void DialogIdle(HWND dialog) {
    const HWND name_box = FileNameBox(dialog);
    if (name_box == nullptr) return;
    if (dialogs_++ > 0 || save_path.empty()) {
      PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
      return;
    }
    titles.push_back(TextOf(dialog));
    suggested_files.push_back(TextOf(name_box));
    filters.push_back(ComboItems(GetDlgItem(dialog, cmb1)));
    SetWindowTextW(name_box, save_path.wstring().c_str());
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  }

  bool Question(HWND window) {
    if (ClassOf(window) != L"#32770" || window == last_question_) return false;
    if (GetDlgItem(window, IDYES) == nullptr || GetDlgItem(window, IDNO) == nullptr) return false;
    last_question_ = window;
    ++replace_questions;
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(replace_existing ? IDYES : IDNO, BN_CLICKED), 0);
    return true;
  }

  static inline SaveDialogUser* the_user = nullptr;
  HHOOK idle_hook_;
  HHOOK activation_hook_;
  HWND last_question_ = nullptr;
  int dialogs_ = 0;
};

// Dispatches what is posted so far through the application's own message loop, with
// its key handling: the quit comes only once the posted messages are taken.
void RunPostedMessages() {
  PostQuitMessage(0);
  platform::peer::NewApplication()->Run();
}

// A key pressed and released on the focused control, Shift held or not, through the
// application's message loop and its dialog manager.
void PressKey(WPARAM key, bool shift = false) {
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  const BYTE shift_before = keys[VK_SHIFT];
  keys[VK_SHIFT] = shift ? 0x80 : 0;
  SetKeyboardState(keys);
  PostMessageW(GetFocus(), WM_KEYDOWN, key, 1);
  PostMessageW(GetFocus(), WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
  RunPostedMessages();
  keys[VK_SHIFT] = shift_before;
  SetKeyboardState(keys);
}

// A menu key pressed on the focused control, through the application's message loop,
// which ends once the menu it opens has closed (WM_EXITMENULOOP): a quit posted before
// would be taken by the menu's own loop. Should no menu open, a timer ends it.
class QuitWhenMenuCloses {
 public:
  QuitWhenMenuCloses() : hook_(SetWindowsHookExW(WH_CALLWNDPROC, &Hook, nullptr, GetCurrentThreadId())) {}
  ~QuitWhenMenuCloses() { UnhookWindowsHookEx(hook_); }
  QuitWhenMenuCloses(const QuitWhenMenuCloses&) = delete;
  QuitWhenMenuCloses& operator=(const QuitWhenMenuCloses&) = delete;

 private:
  static LRESULT CALLBACK Hook(int code, WPARAM wparam, LPARAM lparam) noexcept {
    if (code == HC_ACTION && reinterpret_cast<const CWPSTRUCT*>(lparam)->message == WM_EXITMENULOOP) PostQuitMessage(0);
    return CallNextHookEx(nullptr, code, wparam, lparam);
  }

  HHOOK hook_;
};

void CALLBACK QuitNow(HWND /*window*/, UINT /*message*/, UINT_PTR /*id*/, DWORD /*time*/) { PostQuitMessage(0); }

void PressMenuKey(WPARAM key, bool shift) {
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  const BYTE shift_before = keys[VK_SHIFT];
  keys[VK_SHIFT] = shift ? 0x80 : 0;
  SetKeyboardState(keys);
  const bool system_key = key == VK_F10;
  {
    const QuitWhenMenuCloses quit;
    PostMessageW(GetFocus(), system_key ? WM_SYSKEYDOWN : WM_KEYDOWN, key, 1);
    PostMessageW(GetFocus(), system_key ? WM_SYSKEYUP : WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
    const UINT_PTR no_menu = SetTimer(nullptr, 0, 5000, &QuitNow);
    platform::peer::NewApplication()->Run();
    KillTimer(nullptr, no_menu);
  }
  keys[VK_SHIFT] = shift_before;
  SetKeyboardState(keys);
}

// The names a window announced (EVENT_OBJECT_NAMECHANGE), each read back through MSAA
// when it was announced. Heard in this thread as it takes its messages.
class NameChangeListener {
 public:
  explicit NameChangeListener(HWND window)
      : window_(window),
        hook_(SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, &Heard, GetCurrentProcessId(),
                              GetCurrentThreadId(), WINEVENT_OUTOFCONTEXT)) {
    the_listener = this;
  }
  ~NameChangeListener() {
    if (hook_ != nullptr) UnhookWinEvent(hook_);
    the_listener = nullptr;
  }
  NameChangeListener(const NameChangeListener&) = delete;
  NameChangeListener& operator=(const NameChangeListener&) = delete;

  bool Hooked() const { return hook_ != nullptr; }
  std::vector<std::string> names;

 private:
  static void CALLBACK Heard(HWINEVENTHOOK /*hook*/, DWORD /*event*/, HWND window, LONG object, LONG child,
                             DWORD /*thread*/, DWORD /*time*/);

  static inline NameChangeListener* the_listener = nullptr;
  HWND window_;
  HWINEVENTHOOK hook_;
};

void CALLBACK NameChangeListener::Heard(HWINEVENTHOOK /*hook*/, DWORD /*event*/, HWND window, LONG object, LONG child,
                                        DWORD /*thread*/, DWORD /*time*/) {
  if (the_listener == nullptr || window != the_listener->window_) return;
  if (object != OBJID_CLIENT || child != CHILDID_SELF) return;
  the_listener->names.push_back(AccessibleName(window));
}

class Win32ExtrasTest : public ProgramTest {
 protected:
  Win32ExtrasTest() : ProgramTest(Extras::kWith) {
    dir_ =
        std::filesystem::temp_directory_path() / ("win32_extras_test." + std::to_string(GetCurrentProcessId()) + "." +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  ~Win32ExtrasTest() override {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  HWND ImageWindow() const { return HandleOf(*Form1->Image1); }
  Pixels Picture() const { return PixelsOf(Form1->Image1->Bitmap()->Pixels()); }

  // The centre column of slot k, from the chart's geometry: x0 + (k + 1/2) × L / (N + 1).
  int SlotCentre(int k, std::int32_t N) const {
    const int width = Form1->Image1->Width();
    const extended x0 = rtl::Round(width * 0.05_x);
    const extended L = rtl::Round(width * 0.9_x);
    return static_cast<int>(rtl::TruncateToInt64(x0 + (k + 0.5_x) * L / (N + 1)));
  }

  // The tooltip window of the form's thread, owned by the form.
  HWND ToolTipWindow() const {
    ToolTipSearch search{HandleOf(*Form1), nullptr};
    EnumThreadWindows(GetCurrentThreadId(), &FindToolTip, reinterpret_cast<LPARAM>(&search));
    return search.found;
  }
  struct ToolTipSearch {
    HWND owner;
    HWND found;
  };
  // A function of the system's calling convention: on x86 a lambda is not one.
  static BOOL CALLBACK FindToolTip(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<ToolTipSearch*>(data);
    if (ClassOf(window) != TOOLTIPS_CLASSW || GetWindow(window, GW_OWNER) != search->owner) return TRUE;
    search->found = window;
    return FALSE;
  }

  // The pointer comes to rest at (x, y) of the image; then the tooltip's text for it.
  std::string ToolTipAt(int x, int y) {
    SendMessageW(ImageWindow(), WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
    const HWND tooltip = ToolTipWindow();
    if (tooltip == nullptr) return "(no tooltip)";
    return ToolText(tooltip, 0);
  }

  // The text of the image's tool of that id in the tooltip window.
  std::string ToolText(HWND tooltip, UINT_PTR id) const {
    std::wstring text(1024, L'\0');
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = ImageWindow();
    tool.uId = id;
    tool.lpszText = text.data();
    SendMessageW(tooltip, TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&tool));
    return Utf8(text.c_str());
  }

  // The right mouse button released over the chart.
  void OpenContextMenu() {
    POINT point{SlotCentre(2, 5), 100};
    ClientToScreen(ImageWindow(), &point);
    SendMessageW(ImageWindow(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(ImageWindow()), MAKELPARAM(point.x, point.y));
  }

  // The focus after each Tab from GO, until it is back on GO.
  std::vector<HWND> TabStopsFromGo() {
    std::vector<HWND> stops;
    Form1->GOButton->SetFocus();
    for (int i = 0; i < 8; ++i) {
      PressKey(VK_TAB);
      stops.push_back(GetFocus());
      if (stops.back() == HandleOf(*Form1->GOButton)) break;
    }
    return stops;
  }

  // The text of the tip the program placed, while it shows; "" when hidden.
  std::string PlacedToolTip() const {
    const HWND tooltip = ToolTipWindow();
    if (tooltip == nullptr || IsWindowVisible(tooltip) == FALSE) return "";
    return ToolText(tooltip, 1);
  }

  // Ctrl+C to the focused control, through the application's message loop.
  static void PressCtrlC() {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    const BYTE control_before = keys[VK_CONTROL];
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    PostMessageW(GetFocus(), WM_KEYDOWN, 'C', 1);
    PostMessageW(GetFocus(), WM_KEYUP, 'C', static_cast<LPARAM>(0xC0000001u));
    RunPostedMessages();
    keys[VK_CONTROL] = control_before;
    SetKeyboardState(keys);
  }

  std::filesystem::path dir_;
};

TEST_F(Win32ExtrasTest, ScreenReadersHearTheControlsNames) {
  struct Row {
    const char* name;
    HWND window;
    const char* expected;
  };
  const Row rows[] = {{"NEdit", HandleOf(*Form1->NEdit), "N"},
                      {"PEdit", HandleOf(*Form1->PEdit), "p"},
                      {"GOButton", HandleOf(*Form1->GOButton), "GO"},
                      {"ExitButton", HandleOf(*Form1->ExitButton), "Exit"},
                      {"Image1", ImageWindow(), "Bar chart of the binomial distribution"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(AccessibleName(row.window), row.expected);
  }
  Go("5", "0.5");
  EXPECT_EQ(AccessibleName(ImageWindow()), "Bar chart of the binomial distribution, N = 5, p = 0.5");
}

TEST_F(Win32ExtrasTest, TheChartIsATabStopAfterPWhileItShowsBars) {
  EXPECT_EQ(GetFocus(), HandleOf(*Form1->GOButton));
  const std::vector<HWND> without_chart = {HandleOf(*Form1->ExitButton), HandleOf(*Form1->NEdit),
                                           HandleOf(*Form1->PEdit), HandleOf(*Form1->GOButton)};
  EXPECT_EQ(TabStopsFromGo(), without_chart);
  Go("5", "0.5");
  EXPECT_EQ(TabStopsFromGo(), (std::vector<HWND>{HandleOf(*Form1->ExitButton), HandleOf(*Form1->NEdit),
                                                 HandleOf(*Form1->PEdit), ImageWindow(), HandleOf(*Form1->GOButton)}));
  PressKey(VK_TAB, true);
  EXPECT_EQ(GetFocus(), ImageWindow());
  // Enter on the chart presses no button: none is the default while it has the focus
  // (a GO would have cleared the selection).
  PressKey(VK_HOME);
  PressKey(VK_RETURN);
  EXPECT_EQ(GetFocus(), ImageWindow());
  EXPECT_EQ(AccessibleName(ImageWindow()), "k = 0, P(X = 0) = 0.03125, P(X ≤ 0) = 0.03125, P(X ≥ 0) = 1");
  Go("5", "x");
  EXPECT_EQ(driver_->Dialogs().size(), 1u);
  EXPECT_EQ(TabStopsFromGo(), without_chart);
}

TEST_F(Win32ExtrasTest, KeysOnTheChartShowAndNameTheSelectedValuesAndLeaveThePixelsAlone) {
  Go("5", "0.5");
  const Pixels before = Picture();
  Form1->GOButton->SetFocus();
  PressKey(VK_TAB, true);
  ASSERT_EQ(GetFocus(), ImageWindow());
  EXPECT_EQ(AccessibleName(ImageWindow()), "Bar chart of the binomial distribution, N = 5, p = 0.5");
  EXPECT_EQ(PlacedToolTip(), "");

  const NameChangeListener listener(ImageWindow());
  ASSERT_TRUE(listener.Hooked());
  for (const int key : {VK_HOME, VK_RIGHT, VK_RIGHT}) PressKey(static_cast<WPARAM>(key));
  EXPECT_EQ(AccessibleName(ImageWindow()), "k = 2, P(X = 2) = 0.3125, P(X ≤ 2) = 0.5, P(X ≥ 2) = 0.8125");
  EXPECT_EQ(PlacedToolTip(), "k = 2\r\nP(X = 2) = 0.3125\r\nP(X ≤ 2) = 0.5\r\nP(X ≥ 2) = 0.8125");
  // At the foot of bar 2, on the axis: the tip's corner there, but for its border
  // (Wine's tip window starts a pixel up and left of the point).
  POINT foot{SlotCentre(2, 5), rtl::Round(Form1->Image1->Height() * 0.9_x)};
  ClientToScreen(ImageWindow(), &foot);
  RECT tip{};
  GetWindowRect(ToolTipWindow(), &tip);
  EXPECT_LE(std::abs(tip.left - foot.x), 1);
  EXPECT_LE(std::abs(tip.top - foot.y), 1);
  const struct {
    WPARAM key;
    const char* name;
  } steps[] = {
      {VK_PRIOR, "k = 3, P(X = 3) = 0.3125, P(X ≤ 3) = 0.8125, P(X ≥ 3) = 0.5"},
      {VK_END, "k = 5, P(X = 5) = 0.03125, P(X ≤ 5) = 1, P(X ≥ 5) = 0.03125"},
      {VK_NEXT, "k = 4, P(X = 4) = 0.15625, P(X ≤ 4) = 0.96875, P(X ≥ 4) = 0.1875"},
      {VK_LEFT, "k = 3, P(X = 3) = 0.3125, P(X ≤ 3) = 0.8125, P(X ≥ 3) = 0.5"},
  };
  for (const auto& step : steps) {
    PressKey(step.key);
    EXPECT_EQ(AccessibleName(ImageWindow()), step.name);
  }
  driver_->ProcessEvents();
  // Each new name announced once, and read back as the new one.
  EXPECT_EQ(listener.names,
            (std::vector<std::string>{"k = 0, P(X = 0) = 0.03125, P(X ≤ 0) = 0.03125, P(X ≥ 0) = 1",
                                      "k = 1, P(X = 1) = 0.15625, P(X ≤ 1) = 0.1875, P(X ≥ 1) = 0.96875",
                                      "k = 2, P(X = 2) = 0.3125, P(X ≤ 2) = 0.5, P(X ≥ 2) = 0.8125", steps[0].name,
                                      steps[1].name, steps[2].name, steps[3].name}));
  // The arrows stayed on the chart, and the tip goes with the focus.
  EXPECT_EQ(GetFocus(), ImageWindow());
  PressKey(VK_TAB);
  EXPECT_EQ(PlacedToolTip(), "");
  EXPECT_EQ(Picture(), before);
}

TEST_F(Win32ExtrasTest, ShiftArrowsSelectARangeAndEscapeDropsItWithItsTipKeepingTheWindow) {
  Go("5", "0.5");
  Form1->GOButton->SetFocus();
  PressKey(VK_TAB, true);
  ASSERT_EQ(GetFocus(), ImageWindow());
  for (const int key : {VK_HOME, VK_RIGHT, VK_RIGHT}) PressKey(static_cast<WPARAM>(key));
  PressKey(VK_RIGHT, true);
  PressKey(VK_RIGHT, true);
  EXPECT_EQ(AccessibleName(ImageWindow()),
            "k = 2…4, P(2 ≤ X ≤ 4) = 0.78125, = P(X ≤ 4) − P(X ≤ 1) = 0.96875 − 0.1875, "
            "P(X < 2) + P(X > 4) = 0.21875");
  EXPECT_EQ(PlacedToolTip(),
            "k = 2…4\r\nP(2 ≤ X ≤ 4) = 0.78125\r\n= P(X ≤ 4) − P(X ≤ 1) = 0.96875 − 0.1875\r\n"
            "P(X < 2) + P(X > 4) = 0.21875");
  PressKey(VK_HOME, true);
  EXPECT_EQ(TChartExtras::Of(*Form1)->SelectedRange(), (binomial::SuccessRange{0, 2}));
  // Escape reaches the chart, not the dialog manager: the window stays, the tip goes.
  PressKey(VK_ESCAPE);
  EXPECT_EQ(GetFocus(), ImageWindow());
  EXPECT_EQ(PlacedToolTip(), "");
  EXPECT_FALSE(TChartExtras::Of(*Form1)->SelectedRange().has_value());
  EXPECT_EQ(AccessibleName(ImageWindow()), "Bar chart of the binomial distribution, N = 5, p = 0.5");
  EXPECT_TRUE(IsWindowVisible(HandleOf(*Form1)));
}

TEST_F(Win32ExtrasTest, DraggingTheMouseAcrossBarsSelectsThemAndAClickDoesNot) {
  Go("5", "0.5");
  const auto before = Picture();
  // The left button's messages at the middle of k's bar, as the mouse sends them.
  const auto send = [this](UINT message, int k, WPARAM buttons) {
    const std::optional<chart::ChartPoint> foot = Form1->ChartView().SlotFoot(k);
    ASSERT_TRUE(foot.has_value());
    SendMessageW(ImageWindow(), message, buttons, MAKELPARAM(foot->x, foot->y - 20));
  };
  // A click on bar 2: nothing selected, the screen as it was.
  send(WM_LBUTTONDOWN, 2, MK_LBUTTON);
  send(WM_LBUTTONUP, 2, 0);
  EXPECT_FALSE(TChartExtras::Of(*Form1)->SelectedRange().has_value());
  // A move without the button pressed selects nothing either.
  send(WM_MOUSEMOVE, 4, 0);
  EXPECT_FALSE(TChartExtras::Of(*Form1)->SelectedRange().has_value());
  EXPECT_EQ(Picture(), before);

  send(WM_LBUTTONDOWN, 4, MK_LBUTTON);
  // The image holds the mouse until the button is up, so the drag goes on off the chart.
  EXPECT_EQ(GetCapture(), ImageWindow());
  send(WM_MOUSEMOVE, 3, MK_LBUTTON);
  send(WM_MOUSEMOVE, 2, MK_LBUTTON);
  send(WM_LBUTTONUP, 2, 0);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(TChartExtras::Of(*Form1)->SelectedRange(), (binomial::SuccessRange{2, 4}));
  EXPECT_EQ(AccessibleName(ImageWindow()).substr(0, 10), "k = 2…4,");
  // Shaded on the screen's copy; GO's bitmap stays as drawn.
  const std::optional<chart::ChartPoint> bar3 = Form1->ChartView().SlotFoot(3);
  EXPECT_EQ(Form1->Image1->Shown()->Pixel(bar3->x, bar3->y - 20), chart::kRangeHighlightColor);
  EXPECT_EQ(Picture(), before);
}

struct MenuKeyCase {
  const char* name;
  WPARAM key;
  bool shift;
};
void PrintTo(const MenuKeyCase& c, std::ostream* os) { *os << c.name; }

class MenuKeys : public Win32ExtrasTest, public ::testing::WithParamInterface<MenuKeyCase> {};

TEST_P(MenuKeys, OpenTheChartsContextMenuAsTheRightButtonDoes) {
  Go("5", "0.5");
  std::vector<std::string> captions;
  {
    const MenuUser by_mouse;
    OpenContextMenu();
    captions = by_mouse.captions;
  }
  ASSERT_FALSE(captions.empty());
  Form1->GOButton->SetFocus();
  PressKey(VK_TAB, true);
  ASSERT_EQ(GetFocus(), ImageWindow());
  const MenuUser user;
  PressMenuKey(GetParam().key, GetParam().shift);
  EXPECT_EQ(user.captions, captions);
  EXPECT_EQ(GetFocus(), ImageWindow());
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuKeys,
                         ::testing::Values(MenuKeyCase{"ShiftF10", VK_F10, true},
                                           MenuKeyCase{"MenuKey", VK_APPS, false}),
                         test_support::RowName);

TEST_F(Win32ExtrasTest, AFingerHeldStillThenSlidSelectsAndATapOrASwipeDoesNot) {
  Go("5", "0.5");
  // The left button's messages at the middle of k's bar, as Windows makes them of a finger:
  // marked as touch in the message's extra information.
  const auto touch = [this](UINT message, int k, WPARAM buttons) {
    const std::optional<chart::ChartPoint> foot = Form1->ChartView().SlotFoot(k);
    ASSERT_TRUE(foot.has_value());
    SetMessageExtraInfo(static_cast<LPARAM>(0xFF515780u));
    SendMessageW(ImageWindow(), message, buttons, MAKELPARAM(foot->x, foot->y - 20));
    SetMessageExtraInfo(0);
  };
  // Messages handled for longer than the half second a finger is held.
  const auto wait_past_the_hold = [this] {
    const ULONGLONG until = GetTickCount64() + 900;
    while (GetTickCount64() < until) {
      driver_->ProcessEvents();
      Sleep(20);
    }
  };
  const auto selected = [] { return TChartExtras::Of(*Form1)->SelectedRange(); };

  touch(WM_LBUTTONDOWN, 2, MK_LBUTTON);
  touch(WM_LBUTTONUP, 2, 0);
  wait_past_the_hold();
  EXPECT_FALSE(selected().has_value()) << "a tap";
  EXPECT_EQ(GetCapture(), nullptr);

  touch(WM_LBUTTONDOWN, 4, MK_LBUTTON);
  touch(WM_MOUSEMOVE, 2, MK_LBUTTON);
  wait_past_the_hold();
  touch(WM_LBUTTONUP, 2, 0);
  EXPECT_FALSE(selected().has_value()) << "a swipe: slid before the time was up";
  EXPECT_EQ(GetCapture(), nullptr);

  touch(WM_LBUTTONDOWN, 4, MK_LBUTTON);
  EXPECT_EQ(GetCapture(), nullptr) << "no drag before the time is up";
  wait_past_the_hold();
  EXPECT_EQ(GetCapture(), ImageWindow());
  touch(WM_MOUSEMOVE, 3, MK_LBUTTON);
  touch(WM_MOUSEMOVE, 2, MK_LBUTTON);
  touch(WM_LBUTTONUP, 2, 0);
  EXPECT_EQ(selected(), (binomial::SuccessRange{2, 4})) << "held still, then slid";
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Win32ExtrasTest, ToolTipShowsTheExactValueAndLeavesThePixelsAlone) {
  EXPECT_EQ(ToolTipAt(SlotCentre(2, 5), 100), "");
  Go("5", "0.5");
  const Pixels before = Picture();

  // A tooltip breaks lines at "\r\n". The values are checked on their own in the
  // in-memory backend's test.
  EXPECT_EQ(ToolTipAt(SlotCentre(2, 5), 100), "k = 2\r\nP(X = 2) = 0.3125\r\nP(X ≤ 2) = 0.5\r\nP(X ≥ 2) = 0.8125");
  EXPECT_EQ(ToolTipAt(SlotCentre(5, 5), 100), "k = 5\r\nP(X = 5) = 0.03125\r\nP(X ≤ 5) = 1\r\nP(X ≥ 5) = 0.03125");
  // Left of the axis there is nothing to tell.
  EXPECT_EQ(ToolTipAt(rtl::Round(Form1->Image1->Width() * 0.05_x) - 1, 100), "");
  driver_->ProcessEvents();
  EXPECT_EQ(Picture(), before);
}

TEST_F(Win32ExtrasTest, ContextMenuOffersCopyCopyValuesSaveAndSummaryOnlyWithAChart) {
  {
    const MenuUser user;
    OpenContextMenu();
    EXPECT_EQ(user.captions, (std::vector<std::string>{"Copy", "Copy values", "Save as PNG…", "Summary…", "Find k…",
                                                       "Normal approximation"}));
    EXPECT_EQ(user.enabled, (std::vector<bool>{false, false, false, false, false, false}));
  }
  Go("5", "0.5");
  const MenuUser user;
  OpenContextMenu();
  EXPECT_EQ(user.enabled, (std::vector<bool>{true, true, true, true, true, true}));
}

// "Normal approximation" shows a check mark while the curve is on; nothing else does.
TEST_F(Win32ExtrasTest, NormalApproximationShowsACheckMarkWhileOn) {
  Go("5", "0.5");
  std::vector<std::string> before;
  {
    MenuUser user;
    user.choice = "Normal approximation";
    OpenContextMenu();
    before = user.checked;
  }
  EXPECT_TRUE(TChartExtras::Of(*Form1)->NormalCurve());
  const MenuUser user;
  OpenContextMenu();
  EXPECT_EQ(before, std::vector<std::string>{});
  EXPECT_EQ(user.checked, std::vector<std::string>{"Normal approximation"});
}

// The table as CF_UNICODETEXT, its lines ending in "\r\n" as text on the Windows
// clipboard does; the values with the user's separator, the chart's own bits (checked line
// by line over the in-memory window system). The text replaces a copied image.
// The summary window: a window of its own owned by the chart's, filled by a read-only
// multi-line edit box that copies its selection, that follows GO and that Escape closes.
TEST_F(Win32ExtrasTest, SummaryWindowIsAReadOnlyEditThatCopiesFollowsGoAndClosesWithEscape) {
  Go("10", "0.5");
  {
    MenuUser user;
    user.choice = "Summary…";
    OpenContextMenu();
  }
  TSummaryWindow& summary = TChartExtras::Of(*Form1)->Summary();
  ASSERT_TRUE(summary.IsOpen());
  auto& peer = dynamic_cast<platform::win32::Win32TextWindow&>(summary.Window()->Peer());
  EXPECT_EQ(GetWindow(peer.Handle(), GW_OWNER), HandleOf(*Form1));
  const HWND edit = peer.TextControl();
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(edit, GWL_STYLE));
  EXPECT_EQ(style & (ES_MULTILINE | ES_READONLY), static_cast<DWORD>(ES_MULTILINE | ES_READONLY));
  EXPECT_EQ(GetFocus(), edit);
  std::wstring text(4096, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
  EXPECT_TRUE(Utf8(text).starts_with("N = 10\r\np = 0.5\r\nmean μ = Np = 5\r\n")) << Utf8(text);

  // Every line shows whole: the first is at the top and the last line visible.
  EXPECT_EQ(SendMessageW(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
  RECT client{};
  GetClientRect(edit, &client);
  const auto last_line = static_cast<WPARAM>(SendMessageW(edit, EM_GETLINECOUNT, 0, 0) - 1);
  const LRESULT last_char = SendMessageW(edit, EM_LINEINDEX, last_line, 0);
  const LRESULT last_pos = SendMessageW(edit, EM_POSFROMCHAR, static_cast<WPARAM>(last_char), 0);
  EXPECT_NE(last_pos, -1);
  EXPECT_LT(static_cast<short>(HIWORD(last_pos)), client.bottom);

  SendMessageW(edit, EM_SETSEL, 0, -1);
  SendMessageW(edit, WM_COPY, 0, 0);
  EXPECT_EQ(ClipboardText(), Utf8(text));

  Go("5", "0.5");
  EXPECT_EQ(summary.Window()->Text().substr(0, 7), "N = 5\np");
  SetFocus(edit);
  PressKey(VK_ESCAPE);
  EXPECT_FALSE(summary.IsOpen());
  EXPECT_FALSE(IsWindowVisible(peer.Handle()));
}

TEST_F(Win32ExtrasTest, CopyValuesPutsTheTableOnTheClipboardAsText) {
  rtl::DefaultFormatSettings().DecimalSeparator = ",";
  Go("5", "0,5");
  {
    MenuUser user;
    user.choice = "Copy";
    OpenContextMenu();
  }
  ASSERT_EQ(ClipboardImage(), Picture());
  MenuUser user;
  user.choice = "Copy values";
  OpenContextMenu();
  const std::string text = ClipboardText();
  EXPECT_EQ(ClipboardImage(), Pixels{});
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  EXPECT_EQ(start, text.size()) << text;
  ASSERT_EQ(lines.size(), 7u) << text;
  EXPECT_EQ(lines[0], "k\tP(X = k)");
  const binomial::ProbabilityTable table = binomial::BinomialTable(5, 0.5_x);
  for (std::size_t k = 0; k <= 5; ++k) {
    SCOPED_TRACE(k);
    const std::size_t tab = lines[k + 1].find('\t');
    ASSERT_NE(tab, std::string::npos);
    EXPECT_EQ(lines[k + 1].substr(0, tab), std::to_string(k));
    const extended value = rtl::StrToFloat(lines[k + 1].substr(tab + 1), rtl::FormatSettings{","});
    EXPECT_EQ(std::memcmp(&value, &table[k], 10), 0) << lines[k + 1];
  }
}

TEST_F(Win32ExtrasTest, CopyPutsTheBitmapOnTheClipboard) {
  Go("5", "0.5");
  EmptyTheClipboard();
  MenuUser user;
  user.choice = "Copy";
  OpenContextMenu();
  EXPECT_EQ(ClipboardImage(), Picture());
}

// The image is rendered only when a program pastes it: what that program gets is the chart
// as it was copied, even after a later GO, and it stays on the clipboard once the window
// has gone.
TEST_F(Win32ExtrasTest, ThePastedImageIsTheChartAsCopiedEvenAfterTheWindowHasGone) {
  Go("5", "0.5");
  EmptyTheClipboard();
  MenuUser user;
  user.choice = "Copy";
  OpenContextMenu();
  const Pixels copied = Picture();
  Go("40", "0.3");
  ASSERT_NE(Picture(), copied);
  Form1->Close();
  EXPECT_EQ(ClipboardImage(), copied);
}

TEST_F(Win32ExtrasTest, TheCopiedImageIsOpaqueToProgramsThatReadItsAlpha) {
  Go("5", "0.5");
  EmptyTheClipboard();
  MenuUser user;
  user.choice = "Copy";
  OpenContextMenu();
  const AlphaImage image = ClipboardBitmapWithAlpha();
  EXPECT_EQ(image.pixels, Picture());
  EXPECT_EQ(image.not_opaque, 0u);
}

TEST_F(Win32ExtrasTest, CtrlCCopiesTheChartUnlessAnEditBoxHasTheFocus) {
  Go("5", "0.5");
  EmptyTheClipboard();
  Form1->NEdit->SetFocus();
  SendMessageW(HandleOf(*Form1->NEdit), EM_SETSEL, 0, -1);
  PressCtrlC();
  // The edit box copied its own text.
  EXPECT_EQ(ClipboardImage(), Pixels{});
  EXPECT_EQ(ClipboardText(), "5");

  Form1->GOButton->SetFocus();
  PressCtrlC();
  EXPECT_EQ(ClipboardImage(), Picture());
}

TEST_F(Win32ExtrasTest, SaveAsPngWritesTheBitmapToTheChosenFile) {
  Go("5", "0.5");
  MenuUser menu;
  menu.choice = "Save as PNG…";
  SaveDialogUser user;
  user.save_path = dir_ / "chart.png";
  OpenContextMenu();
  ASSERT_EQ(user.titles.size(), 1u);
  EXPECT_EQ(user.titles[0], "Save as PNG");
  EXPECT_EQ(user.suggested_files[0], "binomial-N5-p0.5.png");
  EXPECT_EQ(user.filters[0], std::vector<std::string>{"PNG images (*.png)"});
  EXPECT_EQ(DecodePng(user.save_path), Picture());
  EXPECT_TRUE(driver_->Dialogs().empty());
}

TEST_F(Win32ExtrasTest, AnExistingFileIsReplacedOnlyOnceTheUserConfirms) {
  Go("5", "0.5");
  const std::filesystem::path path = dir_ / "old.png";
  std::ofstream(path) << "old";
  for (const bool replace : {false, true}) {
    SCOPED_TRACE(replace ? "replace" : "keep");
    MenuUser menu;
    menu.choice = "Save as PNG…";
    SaveDialogUser user;
    user.save_path = path;
    user.replace_existing = replace;
    OpenContextMenu();
    EXPECT_EQ(user.replace_questions, 1);
    if (!replace) {
      EXPECT_EQ(std::filesystem::file_size(path), 3u);
    }
  }
  EXPECT_EQ(DecodePng(path), Picture());
  EXPECT_TRUE(driver_->Dialogs().empty());
}

TEST_F(Win32ExtrasTest, CancellingTheSaveDialogWritesNothing) {
  Go("5", "0.5");
  MenuUser menu;
  menu.choice = "Save as PNG…";
  const SaveDialogUser user;  // no path: it cancels
  OpenContextMenu();
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
  EXPECT_TRUE(driver_->Dialogs().empty());
}

}  // namespace

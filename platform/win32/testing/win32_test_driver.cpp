// The test driver over the Windows backend. A click goes to the button's window as the
// mouse's does (BM_CLICK: button down and up, the button takes the focus and tells its
// form). Every message box the thread opens is read and answered with OK from a CBT
// hook the moment it is activated, before its modal loop waits for the user; a choice
// dialog is read and answered there too, from the test's queue.

#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/testing/test_driver.h"
#include "platform/win32/native_peer.h"
#include "platform/win32/win32_choice_dialog.h"
#include "platform/win32/window_text.h"

namespace platform::testing {

namespace {

// The window class of the system's dialog boxes, message boxes among them.
constexpr const wchar_t* kDialogClass = L"#32770";
// The identifier of a message box's text.
constexpr int kMessageBoxTextId = 0xFFFF;

bool IsDialogBox(HWND window) {
  wchar_t class_name[16] = {};
  GetClassNameW(window, class_name, static_cast<int>(std::size(class_name)));
  return std::wstring(class_name) == kDialogClass;
}

class Win32TestDriver;
Win32TestDriver* the_driver = nullptr;

class Win32TestDriver final : public TestDriver {
 public:
  Win32TestDriver() : hook_(SetWindowsHookExW(WH_CBT, &CbtHook, nullptr, GetCurrentThreadId())) { the_driver = this; }

  ~Win32TestDriver() override {
    if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
    the_driver = nullptr;
  }

  Win32TestDriver(const Win32TestDriver&) = delete;
  Win32TestDriver& operator=(const Win32TestDriver&) = delete;

  void ShowForm(TForm& form) override {
    form.Show();
    const HWND window = dynamic_cast<win32::NativePeer&>(form.Peer()).Handle();
    // Paint the form and all its controls now, then take whatever the showing queued.
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    ProcessEvents();
  }

  void Click(TButton& button) override {
    const HWND window = dynamic_cast<win32::NativePeer&>(button.Peer()).Handle();
    if (window == nullptr) return;
    // A button of an inactive window may miss the click; the user's click activates it.
    SetActiveWindow(GetAncestor(window, GA_ROOT));
    SendMessageW(window, BM_CLICK, 0, 0);
  }

  void ProcessEvents() override {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
      // A quit is for the application's own loop, which is not running now.
      if (message.message == WM_QUIT) break;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }

  std::vector<ShownDialog> Dialogs() const override { return dialogs_; }

  void AnswerChoiceDialogs(std::vector<std::optional<peer::ChoiceAnswer>> answers) override {
    choice_answers_ = std::move(answers);
  }

  std::vector<peer::ChoiceRequest> ChoiceDialogs() const override { return choice_dialogs_; }

 private:
  static LRESULT CALLBACK CbtHook(int code, WPARAM wparam, LPARAM lparam) noexcept {
    if (code == HCBT_ACTIVATE && the_driver != nullptr) the_driver->Activating(reinterpret_cast<HWND>(wparam));
    return CallNextHookEx(nullptr, code, wparam, lparam);
  }

  void Activating(HWND window) noexcept {
    if (window == answered_ || !IsDialogBox(window)) return;
    if (GetDlgItem(window, win32::kChoiceDialogText) != nullptr) {
      answered_ = window;
      AnswerChoiceDialog(window);
      return;
    }
    const HWND text = GetDlgItem(window, kMessageBoxTextId);
    if (text == nullptr) return;
    answered_ = window;
    try {
      dialogs_.push_back({win32::WindowText(window), win32::WindowText(text)});
    } catch (...) {
      // Out of memory while recording: the box is still answered, so the test goes on.
    }
    // Queued, not sent: the box's own modal loop takes it and closes with OK.
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  }

  // Records the dialog as it opened, then answers it as the user does: the text typed over
  // the one there, the choice clicked and Enter; or Escape. Queued, not sent: the dialog's
  // own modal loop takes them in order.
  void AnswerChoiceDialog(HWND dialog) noexcept {
    std::optional<peer::ChoiceAnswer> answer;
    try {
      peer::ChoiceRequest request;
      request.title = win32::WindowText(dialog);
      request.text_label = win32::WindowText(GetDlgItem(dialog, win32::kChoiceDialogTextLabel));
      request.text = win32::WindowText(GetDlgItem(dialog, win32::kChoiceDialogText));
      request.choices_label = win32::WindowText(GetDlgItem(dialog, win32::kChoiceDialogChoices));
      for (int id = win32::kChoiceDialogFirstChoice; GetDlgItem(dialog, id) != nullptr; ++id) {
        if (IsDlgButtonChecked(dialog, id) == BST_CHECKED) request.chosen = request.choices.size();
        request.choices.push_back(win32::WindowText(GetDlgItem(dialog, id)));
      }
      request.note = win32::WindowText(GetDlgItem(dialog, win32::kChoiceDialogNote));
      choice_dialogs_.push_back(std::move(request));
      if (!choice_answers_.empty()) {
        answer = std::move(choice_answers_.front());
        choice_answers_.erase(choice_answers_.begin());
      }
      if (answer) win32::ChangeWindowText(GetDlgItem(dialog, win32::kChoiceDialogText), answer->text);
    } catch (...) {
      // Out of memory while recording: the dialog is still answered, with Escape.
      answer.reset();
    }
    const HWND text = GetDlgItem(dialog, win32::kChoiceDialogText);
    if (!answer) {
      PostMessageW(text, WM_KEYDOWN, VK_ESCAPE, 0);
      return;
    }
    PostMessageW(GetDlgItem(dialog, win32::kChoiceDialogFirstChoice + static_cast<int>(answer->chosen)), BM_CLICK, 0,
                 0);
    PostMessageW(text, WM_KEYDOWN, VK_RETURN, 0);
  }

  HHOOK hook_;
  HWND answered_ = nullptr;
  std::vector<ShownDialog> dialogs_;
  std::vector<std::optional<peer::ChoiceAnswer>> choice_answers_;
  std::vector<peer::ChoiceRequest> choice_dialogs_;
};

}  // namespace

std::unique_ptr<TestDriver> NewTestDriver() { return std::make_unique<Win32TestDriver>(); }

}  // namespace platform::testing

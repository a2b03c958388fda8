/*
 * Builds a dialog template in memory, runs it modally and returns what the user entered.
 * ShowChoiceDialog lays the controls out from top to bottom, adds each to a DialogTemplate, and
 * hands the dialog manager a DialogState on its own stack. DialogProc receives that state with
 * WM_INITDIALOG, keeps its address in the window, and writes the answer into it when OK is
 * pressed. The modal call returns only once the dialog has ended, so the state and the request
 * outlast the messages that use them.
 */
#include "platform/win32/win32_choice_dialog.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win32/utf16.h"
#include "platform/win32/window_text.h"

namespace platform::win32 {

namespace {

// The predefined window classes of a dialog template's items, by atom.
constexpr WORD kButtonClass = 0x0080;
constexpr WORD kEditClass = 0x0081;
constexpr WORD kStaticClass = 0x0082;

// A dialog template (DLGTEMPLATE and its DLGITEMTEMPLATEs) written word by word, in
// dialog units.
class DialogTemplate {
 public:
  DialogTemplate(DWORD style, short width, short height, const std::string& title) {
    Dword(style | DS_SETFONT);
    Dword(0);
    // The item count is 0 for now and Item raises it; an index stays good when words_ reallocates.
    count_at_ = words_.size();
    Word(0);
    Rectangle(0, 0, width, height);
    Word(0);  // no menu
    Word(0);  // the dialog manager's class
    Text(title);
    // DS_SETFONT makes the system read a point size and a face name after the title.
    Word(8);
    Text("MS Shell Dlg");
  }

  void Item(DWORD style, short x, short y, short width, short height, int id, WORD window_class,
            const std::string& text) {
    // Each item starts on a DWORD boundary.
    if (words_.size() % 2 != 0) Word(0);
    Dword(style | WS_CHILD | WS_VISIBLE);
    Dword(0);
    Rectangle(x, y, width, height);
    Word(static_cast<WORD>(id));
    // 0xFFFF announces a class atom in place of a class name.
    Word(0xFFFF);
    Word(window_class);
    Text(text);
    Word(0);  // no creation data
    ++words_[count_at_];
  }

  // Points into words_, which a later Item may reallocate: call it after the last one.
  const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  void Word(WORD word) { words_.push_back(word); }
  // Low word first, as a DWORD lies in memory on Windows.
  void Dword(DWORD dword) {
    Word(LOWORD(dword));
    Word(HIWORD(dword));
  }
  void Rectangle(short x, short y, short width, short height) {
    for (const short value : {x, y, width, height}) Word(static_cast<WORD>(value));
  }
  void Text(const std::string& text) {
    for (const wchar_t unit : Utf16(text)) Word(static_cast<WORD>(unit));
    Word(0);
  }

  std::vector<WORD> words_;
  std::size_t count_at_ = 0;
};

struct DialogState {
  const peer::ChoiceRequest& request;
  std::optional<peer::ChoiceAnswer> answer;
};

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(dialog, DWLP_USER, lparam);
    const auto* state = reinterpret_cast<const DialogState*>(lparam);
    // Three choices with chosen 1 check button 111 among 110 to 112.
    const int last = kChoiceDialogFirstChoice + static_cast<int>(state->request.choices.size()) - 1;
    CheckRadioButton(dialog, kChoiceDialogFirstChoice, last,
                     kChoiceDialogFirstChoice + static_cast<int>(state->request.chosen));
    const HWND text = GetDlgItem(dialog, kChoiceDialogText);
    // Selects the whole text, so that typing replaces it.
    SendMessageW(text, EM_SETSEL, 0, -1);
    SetFocus(text);
    // The focus is set here, not by the dialog manager.
    return FALSE;
  }
  if (message != WM_COMMAND) return FALSE;
  auto* state = reinterpret_cast<DialogState*>(GetWindowLongPtrW(dialog, DWLP_USER));
  switch (LOWORD(wparam)) {
    case IDOK:
      // An exception must not leave this noexcept callback, which the system calls: it would end
      // the program.
      try {
        std::size_t chosen = 0;
        for (std::size_t i = 0; i < state->request.choices.size(); ++i) {
          if (IsDlgButtonChecked(dialog, kChoiceDialogFirstChoice + static_cast<int>(i)) == BST_CHECKED) chosen = i;
        }
        state->answer = peer::ChoiceAnswer{WindowText(GetDlgItem(dialog, kChoiceDialogText)), chosen};
      } catch (...) {
        // No room for the text: the dialog stays up, as if OK had not been pressed.
        return TRUE;
      }
      EndDialog(dialog, IDOK);
      return TRUE;
    case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
    default: return FALSE;
  }
}

}  // namespace

std::optional<peer::ChoiceAnswer> ShowChoiceDialog(HWND owner, const peer::ChoiceRequest& request) {
  constexpr short kWidth = 260;
  constexpr short kMargin = 7;
  constexpr short kLine = 12;
  const auto choices = static_cast<short>(request.choices.size());
  const short group_top = 28;
  // With three choices the group is 14 + 36 = 50 high, the note starts at 84, the buttons at 112,
  // and the dialog is 133 high.
  const short group_height = static_cast<short>(14 + choices * kLine);
  const short note_top = static_cast<short>(group_top + group_height + 6);
  const short buttons_top = static_cast<short>(note_top + 28);
  DialogTemplate dialog(DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU, kWidth,
                        static_cast<short>(buttons_top + 14 + kMargin), request.title);
  // The label comes before the edit box, which screen readers name after it.
  dialog.Item(SS_LEFT, kMargin, 9, 30, 8, kChoiceDialogTextLabel, kStaticClass, request.text_label);
  dialog.Item(ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP, 40, 7, 100, 14, kChoiceDialogText, kEditClass,
              request.text);
  dialog.Item(BS_GROUPBOX | WS_GROUP, kMargin, group_top, kWidth - 2 * kMargin, group_height, kChoiceDialogChoices,
              kButtonClass, request.choices_label);
  for (short i = 0; i < choices; ++i) {
    // The first choice starts the group that the arrow keys move in, and is its tab stop.
    const DWORD group = i == 0 ? WS_GROUP | WS_TABSTOP : 0;
    // Auto radio buttons clear the others of their group themselves, so DialogProc needs no case
    // for their clicks.
    dialog.Item(BS_AUTORADIOBUTTON | group, kMargin + 7, static_cast<short>(group_top + 11 + i * kLine),
                kWidth - 4 * kMargin, 10, kChoiceDialogFirstChoice + i, kButtonClass,
                request.choices[static_cast<std::size_t>(i)]);
  }
  // WS_GROUP here ends the choices' group, which keeps the arrow keys among them.
  dialog.Item(SS_LEFT | WS_GROUP, kMargin, note_top, kWidth - 2 * kMargin, 24, kChoiceDialogNote, kStaticClass,
              request.note);
  dialog.Item(BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, kWidth - kMargin - 104, buttons_top, 50, 14, IDOK, kButtonClass,
              "OK");
  dialog.Item(BS_PUSHBUTTON | WS_TABSTOP, kWidth - kMargin - 50, buttons_top, 50, 14, IDCANCEL, kButtonClass, "Cancel");

  DialogState state{request, std::nullopt};
  const INT_PTR result = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), dialog.Get(), owner, &DialogProc,
                                                 reinterpret_cast<LPARAM>(&state));
  // Cancel gives IDCANCEL, and a dialog that could not be created gives 0 or -1: all mean no
  // answer.
  if (result != IDOK) return std::nullopt;
  return state.answer;
}

}  // namespace platform::win32

#include "platform/win32/win32_save_dialog.h"

#include <new>

#include "platform/win32/utf16.h"
// commdlg.h comes with windows.h, but not under WIN32_LEAN_AND_MEAN.
#include <commdlg.h>

namespace platform::win32 {

std::optional<std::string> ShowSaveFileDialog(HWND owner, const peer::SaveFileRequest& request) {
  const std::wstring extension = Utf16(request.extension);
  const std::wstring pattern = L"*." + extension;
  // Pairs of display name and pattern, each ending in a NUL, a second NUL after the last.
  std::wstring filter = Utf16(request.filter_name) + L" (" + pattern + L")";
  filter.push_back(L'\0');
  filter += pattern;
  filter.push_back(L'\0');
  const std::wstring title = Utf16(request.title);
  // The longest path the system takes, with the suggested name to start from.
  std::wstring path(32768, L'\0');
  const std::wstring suggested = Utf16(request.file_name);
  path.replace(0, suggested.size(), suggested);

  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = path.data();
  dialog.nMaxFile = static_cast<DWORD>(path.size());
  dialog.lpstrTitle = title.c_str();
  dialog.lpstrDefExt = extension.c_str();
  // OFN_NOCHANGEDIR: the program's current folder stays what it was.
  dialog.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  if (GetSaveFileNameW(&dialog) == FALSE) {
    // Cancelled, or the dialog could not open (CommDlgExtendedError() != 0): no file either way.
    return std::nullopt;
  }
  path.resize(path.find(L'\0'));
  return Utf8(path);
}

}  // namespace platform::win32

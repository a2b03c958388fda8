#include "platform/win32/context_menu.h"

#include <functional>
#include <new>
#include <string>

#include "platform/win32/utf16.h"

namespace platform::win32 {

namespace {

class PopupMenu {
 public:
  PopupMenu() : handle_(CreatePopupMenu()) {
    if (handle_ == nullptr) throw std::bad_alloc();
  }
  ~PopupMenu() { DestroyMenu(handle_); }
  PopupMenu(const PopupMenu&) = delete;
  PopupMenu& operator=(const PopupMenu&) = delete;

  HMENU Handle() const { return handle_; }

 private:
  HMENU handle_;
};

}  // namespace

void ShowContextMenu(HWND owner, POINT point, const std::vector<peer::MenuEntry>& entries) {
  if (entries.empty()) return;
  const PopupMenu menu;
  // Command identifiers are the entries' positions from 1: 0 is "nothing chosen".
  UINT id = 1;
  for (const peer::MenuEntry& entry : entries) {
    const std::wstring caption = Utf16(entry.caption);
    const bool enabled = !entry.enabled || entry.enabled();
    const bool checked = entry.checked && entry.checked();
    const UINT flags =
        MF_STRING | (enabled ? MF_ENABLED : static_cast<UINT>(MF_GRAYED)) | (checked ? MF_CHECKED : MF_UNCHECKED);
    AppendMenuW(menu.Handle(), flags, id++, caption.c_str());
  }
  // TPM_RETURNCMD: the choice comes back here instead of as WM_COMMAND to the owner.
  const auto chosen =
      static_cast<UINT>(TrackPopupMenu(menu.Handle(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN,
                                       point.x, point.y, 0, owner, nullptr));
  if (chosen == 0 || chosen > entries.size()) return;
  // A copy: the action may replace the menu that holds it.
  const std::function<void()> action = entries[chosen - 1].action;
  if (action) action();
}

}  // namespace platform::win32

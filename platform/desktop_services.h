#pragma once
// The desktop services of peers.h for the layer's classes: each call reaches the peer's
// service where the backend has it and does nothing where it has not. Every call back
// from the window system (a tooltip asked for, a menu entry chosen, a key, the Copy command)
// goes through DispatchEvent, so that an error in it is shown in the error dialog.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/control.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/peers.h"

namespace platform {

// The name screen readers speak for the control.
void SetAccessibleName(TControl& control, const std::string& name);

// source gives the tooltip text for the pointer resting at pixel (x, y) of the image,
// "" for none; null removes it.
void SetToolTipSource(TImage& image, std::function<std::string(int x, int y)> source);

// The image's context menu; empty removes it.
void SetContextMenu(TImage& image, std::vector<peer::MenuEntry> entries);

// keys runs for each navigation key pressed while the image has the focus; while it is
// set, the image is a tab stop after the window's other controls. null: no tab stop.
void SetNavigationKeys(TImage& image, std::function<void(peer::NavigationKey)> keys);

// drag runs for the pointer's press on the image, its moves while pressed and its release,
// at pixel (x, y) of the image; null removes it.
void SetPointerDrag(TImage& image, std::function<void(peer::PointerDrag, int x, int y)> drag);

// Shows text as the image's tooltip at pixel (x, y), as the pointer resting there would;
// "" hides it.
void ShowToolTipAt(TImage& image, int x, int y, const std::string& text);

// command runs on the window's Copy command (Ctrl+C) when the focused control has no
// Copy of its own; null removes it.
void SetCopyCommand(TForm& form, std::function<void()> command);

// Puts the bitmap, or a picture, on the clipboard as an image; false where the backend has
// no clipboard.
bool CopyToClipboard(TForm& form, const TBitmap& bitmap);
bool CopyToClipboard(TForm& form, const Raster& picture);

// Puts text (UTF-8, each line ending in "\n") on the clipboard as text, with the line ends
// of the platform's text clipboard ("\r\n" on Windows); false where the backend has no
// clipboard.
bool CopyTextToClipboard(TForm& form, const std::string& text);

// The platform's save dialog over form: the chosen path, or nothing when the user
// cancels or the backend has no dialog. The dialog confirms the replacing of a file.
std::optional<std::string> AskSaveFileName(TForm& form, const peer::SaveFileRequest& request);

// The page's address, where the form is a page with one (peer::AddressedForm): its
// address without the fragment, or nothing where the backend has no addresses.
std::optional<std::string> PageAddress(TForm& form);
// The fragment without "#" (percent-encoded), "" for none or without addresses.
std::string AddressFragment(TForm& form);
// handler runs once the form is shown with a fragment in the address, and whenever the
// fragment changes; null removes it.
void SetOnAddressFragment(TForm& form, std::function<void()> handler);
// Makes fragment the address's, without a history entry; nothing without addresses.
void ReplaceAddressFragment(TForm& form, const std::string& fragment);

}  // namespace platform

// The Windows API and GDI backend: every peer of the platform layer is made here.
// Optional services it implements (peers.h):
//   accessible names  AccessibleControl, on every control (win32_controls.h, accessible_name.cpp)
//   tooltip and context menu of the chart  DesktopImage, on the image (win32_image.cpp,
//     context_menu.cpp)
//   navigation keys and a placed tooltip  KeyboardImage, on the image (win32_image.cpp)
//   the pointer's drag  DraggableImage, on the image (win32_image.cpp)
//   clipboard and save dialog  DesktopForm, on the form (win32_form.cpp, over win32_clipboard.h
//     and win32_save_dialog.h)

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/peers.h"
#include "platform/win32/native_peer.h"
#include "platform/win32/win32_application.h"
#include "platform/win32/win32_choice_dialog.h"
#include "platform/win32/win32_controls.h"
#include "platform/win32/win32_form.h"
#include "platform/win32/win32_image.h"
#include "platform/win32/win32_raster.h"
#include "platform/win32/win32_text_window.h"

namespace platform::peer {

std::unique_ptr<Application> NewApplication() { return std::make_unique<win32::Win32Application>(); }

std::unique_ptr<Form> NewForm(const std::string& class_name, std::function<void()> on_close) {
  return std::make_unique<win32::Win32Form>(class_name, std::move(on_close));
}

std::unique_ptr<Label> NewLabel(Form& parent) { return std::make_unique<win32::Win32Label>(parent); }

std::unique_ptr<Edit> NewEdit(Form& parent) { return std::make_unique<win32::Win32Edit>(parent); }

std::unique_ptr<Button> NewButton(Form& parent, std::function<void()> on_click) {
  return std::make_unique<win32::Win32Button>(parent, std::move(on_click));
}

std::unique_ptr<Image> NewImage(Form& parent) { return std::make_unique<win32::Win32Image>(parent); }

std::unique_ptr<Raster> NewRaster(int width, int height) { return std::make_unique<win32::DibRaster>(width, height); }

std::unique_ptr<TextWindow> NewTextWindow(Form& owner, std::function<void()> on_close) {
  return std::make_unique<win32::Win32TextWindow>(owner, std::move(on_close));
}

std::optional<ChoiceAnswer> AskChoice(Form& owner, const ChoiceRequest& request) {
  return win32::ShowChoiceDialog(dynamic_cast<win32::NativePeer&>(owner).Handle(), request);
}

}  // namespace platform::peer

// The Windows API and GDI backend: every peer of the platform layer is made here.
// Optional services it implements (peers.h):
//   accessible names  AccessibleControl, on every control (control_peer.h, accessible_name.cpp)
//   tooltip and context menu of the chart  DesktopImage, on the image (win32_image.cpp,
//     context_menu.cpp)
//   navigation keys and a placed tooltip  KeyboardImage, on the image (win32_image.cpp)
//   clipboard and save dialog  DesktopForm, on the form (win32_clipboard.cpp,
//     win32_save_dialog.cpp)

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/peers.h"
#include "platform/win32/win32_application.h"
#include "platform/win32/win32_controls.h"
#include "platform/win32/win32_form.h"
#include "platform/win32/win32_image.h"
#include "platform/win32/win32_raster.h"

namespace platform::peer {

std::unique_ptr<Application> NewApplication() { return win32::MakeApplication(); }

std::unique_ptr<Form> NewForm(const std::string& class_name, std::function<void()> on_close) {
  return std::make_unique<win32::Win32Form>(class_name, std::move(on_close));
}

std::unique_ptr<Label> NewLabel(Form& parent) { return win32::MakeLabel(parent); }

std::unique_ptr<Edit> NewEdit(Form& parent) { return win32::MakeEdit(parent); }

std::unique_ptr<Button> NewButton(Form& parent, std::function<void()> on_click) {
  return win32::MakeButton(parent, std::move(on_click));
}

std::unique_ptr<Image> NewImage(Form& parent) { return win32::MakeImage(parent); }

std::unique_ptr<Raster> NewRaster(int width, int height) { return std::make_unique<win32::DibRaster>(width, height); }

}  // namespace platform::peer

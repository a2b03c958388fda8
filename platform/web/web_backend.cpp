// The browser backend (WebAssembly through Emscripten): every peer of the platform layer
// is made here, each an element of the page (web_form.js, web_controls.js, web_image.js,
// web_text_window.js).
// Optional services it implements (peers.h):
//   accessible names  AccessibleControl, on every control (web_controls.h)
//   tooltip and context menu of the chart  DesktopImage, on the image (web_image.h)
//   navigation keys and a placed tooltip  KeyboardImage, on the image (web_image.h)
//   the pointer's drag  DraggableImage, on the image (web_image.h): a finger's once held still
//   clipboard and saving  DesktopForm, on the form (web_form.cpp, over web_clipboard.h and
//     web_save_dialog.h)
//   the page's address  AddressedForm, on the form (web_form.cpp)

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/peers.h"
#include "platform/web/web_application.h"
#include "platform/web/web_choice_dialog.h"
#include "platform/web/web_controls.h"
#include "platform/web/web_form.h"
#include "platform/web/web_image.h"
#include "platform/web/web_raster.h"
#include "platform/web/web_text_window.h"

namespace platform::peer {

std::unique_ptr<Application> NewApplication() { return std::make_unique<web::WebApplication>(); }

std::unique_ptr<Form> NewForm(const std::string& /*class_name*/, std::function<void()> on_close) {
  return std::make_unique<web::WebForm>(std::move(on_close));
}

std::unique_ptr<Label> NewLabel(Form& parent) { return std::make_unique<web::WebLabel>(parent); }

std::unique_ptr<Edit> NewEdit(Form& parent) { return std::make_unique<web::WebEdit>(parent); }

std::unique_ptr<Button> NewButton(Form& parent, std::function<void()> on_click) {
  return std::make_unique<web::WebButton>(parent, std::move(on_click));
}

std::unique_ptr<Image> NewImage(Form& parent) { return std::make_unique<web::WebImage>(parent); }

std::unique_ptr<Raster> NewRaster(int width, int height) { return std::make_unique<web::WebRaster>(width, height); }

std::unique_ptr<TextWindow> NewTextWindow(Form& /*owner*/, std::function<void()> on_close) {
  return std::make_unique<web::WebTextWindow>(std::move(on_close));
}

// Modal to the whole page, whose one form is the owner.
std::optional<ChoiceAnswer> AskChoice(Form& /*owner*/, const ChoiceRequest& request) {
  return web::ShowChoiceDialog(request);
}

}  // namespace platform::peer

// The Qt 6 Widgets backend: every peer of the platform layer is made here.
// Optional services it implements (peers.h):
//   accessible names  AccessibleControl, on every control (qt_controls.h, qt_image.h)
//   tooltip and context menu of the chart  DesktopImage, on the image (qt_image.h)
//   navigation keys and a placed tooltip  KeyboardImage, on the image (qt_image.h)
//   the pointer's drag  DraggableImage, on the image (qt_image.h)
//   clipboard and save dialog  DesktopForm, on the form (qt_form.cpp, over qt_clipboard.h and
//     qt_save_dialog.h)

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/peers.h"
#include "platform/qt/native_peer.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_choice_dialog.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_image.h"
#include "platform/qt/qt_raster.h"
#include "platform/qt/qt_text_window.h"

namespace platform::peer {

std::unique_ptr<Application> NewApplication() { return std::make_unique<qt::QtApplication>(); }

std::unique_ptr<Form> NewForm(const std::string& /*class_name*/, std::function<void()> on_close) {
  return std::make_unique<qt::QtForm>(std::move(on_close));
}

std::unique_ptr<Label> NewLabel(Form& parent) { return std::make_unique<qt::QtLabel>(parent); }

std::unique_ptr<Edit> NewEdit(Form& parent) { return std::make_unique<qt::QtEdit>(parent); }

std::unique_ptr<Button> NewButton(Form& parent, std::function<void()> on_click) {
  return std::make_unique<qt::QtButton>(parent, std::move(on_click));
}

std::unique_ptr<Image> NewImage(Form& parent) { return std::make_unique<qt::QtImage>(parent); }

std::unique_ptr<Raster> NewRaster(int width, int height) { return std::make_unique<qt::QImageRaster>(width, height); }

std::optional<ChoiceAnswer> AskChoice(Form& owner, const ChoiceRequest& request) {
  return qt::ShowChoiceDialog(dynamic_cast<qt::NativePeer&>(owner).Widget(), request);
}

std::unique_ptr<TextWindow> NewTextWindow(Form& owner, std::function<void()> on_close) {
  return std::make_unique<qt::QtTextWindow>(owner, std::move(on_close));
}

}  // namespace platform::peer

// The form's clipboard service: the chart copied as an image, and text (lines ending in
// "\n", as text on the X11 and Wayland clipboards has them).

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

#include "platform/qt/qt_form.h"
#include "platform/qt/qt_raster.h"

namespace platform::qt {

void QtForm::CopyImageToClipboard(const Raster& picture) { QGuiApplication::clipboard()->setImage(ToQImage(picture)); }

void QtForm::CopyTextToClipboard(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

}  // namespace platform::qt

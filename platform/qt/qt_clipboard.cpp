// The form's clipboard service: the chart copied as an image.

#include <QClipboard>
#include <QGuiApplication>

#include "platform/qt/qt_form.h"
#include "platform/qt/qt_raster.h"

namespace platform::qt {

void QtForm::CopyImageToClipboard(const Raster& picture) { QGuiApplication::clipboard()->setImage(ToQImage(picture)); }

}  // namespace platform::qt

/*
 * Converts a picture to a QImage, or UTF-8 text to a QString, and sets it on the application's
 * clipboard.
 */
#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

#include "platform/qt/qt_raster.h"

namespace platform::qt {

void PutImageOnClipboard(const Raster& picture) { QGuiApplication::clipboard()->setImage(ToQImage(picture)); }

void PutTextOnClipboard(const std::string& text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

}  // namespace platform::qt

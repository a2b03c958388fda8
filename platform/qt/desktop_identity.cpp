/*
 * Draws the built-in SVG into one icon holding a pixmap for each listed size, then gives Qt that
 * icon and the desktop entry's name. If the SVG support is not compiled in or the renderer rejects
 * the bytes, the icon stays null and only the name is set.
 */
#include "platform/qt/desktop_identity.h"

#include <QApplication>
#include <QGuiApplication>
#include <QString>
#include <cstddef>

#ifdef BINOMIAL_HAVE_QT_SVG
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#endif

namespace platform::qt {

// The bytes of packaging/binomial.svg, generated into the build.
extern const unsigned char kProgramIconSvg[];
extern const std::size_t kProgramIconSvgSize;

QIcon ProgramIcon() {
  QIcon icon;
#ifdef BINOMIAL_HAVE_QT_SVG
  // fromRawData wraps the bytes without copying; they are static data, so they outlive the
  // renderer.
  QSvgRenderer renderer(QByteArray::fromRawData(reinterpret_cast<const char*>(kProgramIconSvg),
                                                static_cast<qsizetype>(kProgramIconSvgSize)));
  if (!renderer.isValid()) return icon;
  // The sizes desktops ask for: menus and title bars up to task switchers.
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, which would show wherever the drawing leaves gaps.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    icon.addPixmap(QPixmap::fromImage(image));
  }
#endif
  return icon;
}

void IdentifyToDesktop() {
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopEntryName));
  if (const QIcon icon = ProgramIcon(); !icon.isNull()) QApplication::setWindowIcon(icon);
}

}  // namespace platform::qt

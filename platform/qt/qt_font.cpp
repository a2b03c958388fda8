#include "platform/qt/qt_font.h"

#include <QFontMetrics>
#include <QStringList>
#include <QString>
#include <algorithm>
#include <cmath>

namespace platform::qt {

namespace {

int CellHeightAt(QFont font, int pixel_size) {
  font.setPixelSize(pixel_size);
  const QFontMetrics metrics(font);
  return metrics.ascent() + metrics.descent();
}

// The largest pixel (em) size whose cell is no taller than cell_height; at least 1.
int PixelSizeForCell(const QFont& font, int cell_height) {
  constexpr int kReferenceSize = 200;
  const double cell_per_em = CellHeightAt(font, kReferenceSize) / double{kReferenceSize};
  int size = std::max(1, static_cast<int>(std::lround(cell_height / cell_per_em)));
  // Rounded metrics can put the estimate a pixel or two off: step onto the answer.
  while (size > 1 && CellHeightAt(font, size) > cell_height) --size;
  while (CellHeightAt(font, size + 1) <= cell_height) ++size;
  return size;
}

}  // namespace

void InstallFontSubstitutions() {
  // insertSubstitution does not add a name that is already there.
  QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
  QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
}

QFont ToQFont(const FontSpec& wanted) {
  QFont font;
  if (!wanted.face.empty()) font.setFamilies({QString::fromStdString(wanted.face)});
  font.setKerning(false);
  if (wanted.height < 0) {
    font.setPixelSize(-wanted.height);
  } else if (wanted.height > 0) {
    font.setPixelSize(PixelSizeForCell(font, wanted.height));
  }
  return font;
}

}  // namespace platform::qt

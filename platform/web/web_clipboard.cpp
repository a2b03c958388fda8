/*
 * Hands text to the page as it is, and a picture as the pixels of a WebRaster, redrawing any other
 * raster into one first.
 */
#include "platform/web/web_clipboard.h"

#include <string>
#include <vector>

#include "platform/web/web_page.h"
#include "platform/web/web_raster.h"

namespace platform::web {

void PutImageOnClipboard(const Raster& picture) {
  if (const auto* own = dynamic_cast<const WebRaster*>(&picture)) {
    page::CopyPicture(own->Pixels(), own->Width(), own->Height());
    return;
  }
  // Other rasters are read through ReadRow, one row at a time into the same buffer, and drawn as 1
  // by 1 rectangles.
  WebRaster copy(picture.Width(), picture.Height());
  std::vector<canvas::TColor> row(static_cast<std::size_t>(picture.Width()));
  for (int y = 0; y < picture.Height(); ++y) {
    picture.ReadRow(y, row);
    for (int x = 0; x < picture.Width(); ++x) copy.FillRect(x, y, x + 1, y + 1, row[static_cast<std::size_t>(x)]);
  }
  page::CopyPicture(copy.Pixels(), copy.Width(), copy.Height());
}

void PutTextOnClipboard(const std::string& text) { page::CopyText(text); }

}  // namespace platform::web

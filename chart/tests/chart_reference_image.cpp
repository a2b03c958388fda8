// The expected picture of the chart for the test of the Windows program under Wine, made
// on the build machine: the chart code draws B(N, p) through TCanvas into an in-memory
// raster of the image control's size, and the rows above the labels are written as a
// binary PPM. The labels are left out: their glyphs come from each system's own fonts.
//
// Usage: chart_reference_image WIDTH HEIGHT N P OUT.ppm
// N and P are the texts of the edit boxes, converted as the program converts them.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>

#include "binomial/binomial.h"
#include "canvas/canvas.h"
#include "canvas/testing/memory_raster.h"
#include "chart/bar_chart.h"
#include "rtl/fpu.h"
#include "rtl/text_to_number.h"

namespace {

// Remembers the top of the first text cell drawn: the labels start there.
class LabelFindingRaster final : public canvas::testing::MemoryRaster {
 public:
  LabelFindingRaster(int width, int height) : MemoryRaster(width, height, canvas::clWhite), label_top_(height) {}

  void DrawText(int x, int y, const canvas::FontSpec& font, const std::string& text, canvas::TColor color) override {
    label_top_ = std::min(label_top_, y);
    MemoryRaster::DrawText(x, y, font, text, color);
  }

  int LabelTop() const { return label_top_; }

 private:
  int label_top_;
};

void WritePpm(const LabelFindingRaster& raster, int rows, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << raster.Width() << ' ' << rows << "\n255\n";
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < raster.Width(); ++x) {
      const canvas::TColor color = raster.Pixel(x, y);  // $00BBGGRR
      const char rgb[3] = {static_cast<char>(color & 0xFF), static_cast<char>((color >> 8) & 0xFF),
                           static_cast<char>((color >> 16) & 0xFF)};
      out.write(rgb, 3);
    }
  }
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: %s WIDTH HEIGHT N P OUT.ppm\n", argv[0]);
    return 2;
  }
  try {
    rtl::InitFloatingPointUnit();
    const int width = std::stoi(argv[1]);
    const int height = std::stoi(argv[2]);
    const rtl::extended p = rtl::StrToFloat(argv[4]);
    const std::int32_t N = rtl::StrToInt(argv[3]);
    const binomial::ProbabilityTable table = binomial::BinomialTable(N, p);

    LabelFindingRaster raster(width, height);
    canvas::TCanvas canvas(raster);
    chart::ClearChart(canvas, width, height);
    chart::DrawBarChart(canvas, width, height, N, table);
    WritePpm(raster, raster.LabelTop(), argv[5]);
    std::printf("%d\n", raster.LabelTop());
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "chart_reference_image: %s\n", error.what());
    return 1;
  }
}

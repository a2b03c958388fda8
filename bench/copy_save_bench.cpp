// Copy and Save as PNG of a chart at screen sizes, on the program's backend: the bitmap
// put on the clipboard as the Copy command puts it (through a window of the backend,
// never shown), and the PNG file as Save writes it, encoded alone and written to a file.
// Charts of N = 5 (wide bars) and N = 16378 (a bar every pixel column), p = 0.5.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/call_by_call.h"
#include "binomial/binomial.h"
#include "canvas/png_encoder.h"
#include "chart/bar_chart.h"
#include "platform/bitmap.h"
#include "platform/desktop_services.h"
#include "platform/form.h"
#include "rtl/extended.h"
#include "rtl/file_output.h"

namespace {

constexpr int kCalls = 20;
const rtl::extended kP = 0.5;

// A bitmap of width x (width × 9 / 16) pixels with the chart of N drawn on it.
std::unique_ptr<platform::TBitmap> ChartBitmap(const benchmark::State& state) {
  const auto width = static_cast<int>(state.range(0));
  const int height = width * 9 / 16;
  const auto N = static_cast<std::int32_t>(state.range(1));
  auto bitmap = std::make_unique<platform::TBitmap>(width, height);
  chart::ClearChart(bitmap->Canvas(), width, height);
  chart::DrawBarChart(bitmap->Canvas(), width, height, N, binomial::BinomialTable(N, kP));
  return bitmap;
}

void ScreenSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgNames({"width", "N"});
  for (const std::int64_t width : {1920, 3840}) {
    for (const std::int64_t N : {5, 16378}) benchmark->Args({width, N});
  }
  bench::CallByCall<kCalls>(benchmark);
}

void BM_CopyToClipboard(benchmark::State& state) {
  const std::unique_ptr<platform::TBitmap> bitmap = ChartBitmap(state);
  platform::TForm form(nullptr);
  for (auto _ : state) {
    if (!platform::CopyToClipboard(form, *bitmap)) state.SkipWithError("the backend has no clipboard");
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyToClipboard)->Apply(ScreenSizes);

void BM_EncodePng(benchmark::State& state) {
  const std::unique_ptr<platform::TBitmap> bitmap = ChartBitmap(state);
  std::size_t size = 0;
  for (auto _ : state) {
    const std::vector<std::uint8_t> png = canvas::EncodePng(bitmap->Pixels());
    size = png.size();
    benchmark::DoNotOptimize(png.data());
  }
  state.SetLabel(std::to_string(size) + " bytes");
}
BENCHMARK(BM_EncodePng)->Apply(ScreenSizes);

void BM_SaveAsPng(benchmark::State& state) {
  const std::unique_ptr<platform::TBitmap> bitmap = ChartBitmap(state);
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("copy_save_bench." + std::to_string(state.range(0)) + ".png");
  for (auto _ : state) rtl::WriteFileBytes(path.string(), canvas::EncodePng(bitmap->Pixels()));
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
}
BENCHMARK(BM_SaveAsPng)->Apply(ScreenSizes);

}  // namespace

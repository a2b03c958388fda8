// The PNG encoder and its zlib writer read back by decoders of their own: Qt's
// qUncompress (zlib) and its PNG image reader.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <random>
#include <vector>

#include "canvas/png_encoder.h"
#include "canvas/testing/memory_raster.h"
#include "canvas/zlib_stream.h"
#include "platform/qt/qt_colors.h"

namespace {

using canvas::testing::MemoryRaster;

// Unpacks a zlib stream with Qt's decoder; length is the size of the original data. qUncompress
// returns an empty array if the stream is damaged.
QByteArray Uncompressed(const std::vector<std::uint8_t>& stream, std::size_t length) {
  // qUncompress wants the length in front, big-endian.
  QByteArray framed;
  // For example, 100,000 is 0x000186A0 and goes in as the bytes 00 01 86 A0.
  for (const int shift : {24, 16, 8, 0}) framed.append(static_cast<char>((length >> shift) & 0xFF));
  framed.append(reinterpret_cast<const char*>(stream.data()), static_cast<qsizetype>(stream.size()));
  return qUncompress(framed);
}

TEST(ZlibStreamDecoded, GivesBackEveryKindOfData) {
  // The seed is fixed, so a failure comes back with the same data on the next run.
  std::mt19937 random(7);
  struct Row {
    const char* name;
    std::vector<std::uint8_t> data;
    // Handed to ZlibCompress with the data; 0 where the data has no rows.
    std::size_t row_length;
  };
  std::vector<std::uint8_t> noise(100'000);
  for (auto& byte : noise) byte = static_cast<std::uint8_t>(random());
  std::vector<std::uint8_t> runs;
  // Blocks of 997 bytes: every third one, starting with the first, is all 255, and the two between
  // count 0 to 4 over and over.
  for (int i = 0; i < 300'000; ++i) runs.push_back(static_cast<std::uint8_t>((i / 997) % 3 == 0 ? 255 : i % 5));
  // Rows that repeat further back than the window of 32 KiB, and ones just inside it.
  std::vector<std::uint8_t> rows;
  // y / 4 makes four rows running equal before the values shift by one. At 33,000 bytes a row, the
  // same place in the row above is just out of reach of deflate's 32,768-byte window.
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 33'000; ++x) rows.push_back(static_cast<std::uint8_t>((x * 7 + y / 4) % 251));
  const std::vector<Row> cases = {{"Empty", {}, 0},
                                  {"OneByte", {42}, 0},
                                  {"Noise", noise, 0},
                                  {"Runs", runs, 0},
                                  {"RowsBeyondTheWindow", rows, 33'000},
                                  {"RowsInsideTheWindow", std::vector<std::uint8_t>(rows.begin(), rows.begin() + 300'000), 30'000}};
  for (const Row& row : cases) {
    SCOPED_TRACE(row.name);
    const QByteArray back = Uncompressed(canvas::ZlibCompress(row.data, row.row_length), row.data.size());
    // Must stop the test on a mismatch, because std::equal below reads as many bytes from back as
    // row.data holds.
    ASSERT_EQ(static_cast<std::size_t>(back.size()), row.data.size());
    EXPECT_TRUE(std::equal(row.data.begin(), row.data.end(), reinterpret_cast<const std::uint8_t*>(back.constData())));
  }
}

TEST(PngDecoded, GivesBackTheRasterPixelForPixel) {
  std::mt19937 random(11);
  struct Row {
    const char* name;
    int width;
    int height;
    bool noisy;
  };
  for (const Row& row : {Row{"OnePixel", 1, 1, false}, Row{"OddSizeNoise", 7, 3, true},
                         Row{"ChartLike", 1920, 1055, false}, Row{"WideNoise", 640, 48, true}}) {
    SCOPED_TRACE(row.name);
    MemoryRaster raster(row.width, row.height, 0xFFFFFF);
    if (row.noisy) {
      for (int y = 0; y < row.height; ++y)
        for (int x = 0; x < row.width; ++x) raster.FillRect(x, y, x + 1, y + 1, random() & 0xFFFFFF);
    } else {
      // Bars over a white ground, outlined, with an axis: long runs and repeated rows.
      for (int k = 0; k < 40; ++k) {
        // At a width of 1920 the bars start 48 pixels apart and are 32 wide. In the 1 x 1 raster
        // the same sums give empty or inverted rectangles and rows above the top, which FillRect
        // has to accept.
        const int left = k * row.width / 40;
        raster.FillRect(left, row.height / 3, left + row.width / 60, row.height - 30, 0x000000);
        // Set in by 2 pixels at the left, top and right but not at the bottom, where the bar
        // stands on the axis.
        raster.FillRect(left + 2, row.height / 3 + 2, left + row.width / 60 - 2, row.height - 30, 0x969696);
      }
      // Red is the one colour here that tells the byte orders apart: black, white and grey stay
      // the same if red and blue are swapped.
      raster.FillRect(0, row.height - 30, row.width, row.height - 27, 0x0000FF);
    }
    const std::vector<std::uint8_t> png = canvas::EncodePng(raster);
    QImage image;
    // Naming the format makes Qt use its PNG reader instead of guessing from the data.
    ASSERT_TRUE(image.loadFromData(png.data(), static_cast<int>(png.size()), "PNG"));
    ASSERT_EQ(image.size(), QSize(row.width, row.height));
    // Mismatches are counted and checked once, as the largest raster has 2,025,600 pixels. ToQRgb
    // brings the raster's colour into Qt's byte order, and the mask drops the alpha byte from both
    // sides.
    int differences = 0;
    for (int y = 0; y < row.height; ++y)
      for (int x = 0; x < row.width; ++x)
        if ((image.pixel(x, y) & 0xFFFFFF) != (platform::qt::ToQRgb(raster.Pixel(x, y)) & 0xFFFFFF)) ++differences;
    EXPECT_EQ(differences, 0);
  }
}

}  // namespace

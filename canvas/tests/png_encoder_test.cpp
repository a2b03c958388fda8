#include "canvas/png_encoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "canvas/testing/memory_raster.h"
#include "canvas/zlib_stream.h"

// The encoder's output decoded by an independent decoder is tested with Qt's zlib and
// PNG readers (platform/qt/tests/png_decoding_test.cpp); here, the checksums against
// their published check values and the file's chunk structure.

namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

std::uint32_t BigEndianAt(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) | (std::uint32_t{bytes[at + 2]} << 8) |
         bytes[at + 3];
}

TEST(Checksums, MatchTheirPublishedCheckValues) {
  // The check value of CRC-32 for "123456789", and the worked example of Adler-32.
  EXPECT_EQ(canvas::Crc32(Bytes("123456789")), 0xCBF43926u);
  EXPECT_EQ(canvas::Adler32(Bytes("Wikipedia")), 0x11E60398u);
  EXPECT_EQ(canvas::Crc32({}), 0u);
  EXPECT_EQ(canvas::Adler32({}), 1u);
}

TEST(ZlibStream, HasTheHeaderAndEndsWithTheChecksum) {
  const std::vector<std::uint8_t> data = Bytes("abcabcabcabcabcabc and more");
  const std::vector<std::uint8_t> stream = canvas::ZlibCompress(data);
  ASSERT_GE(stream.size(), 6u);
  // Deflate with a 32 KiB window; the two header bytes are a multiple of 31.
  EXPECT_EQ(stream[0] & 0x0F, 8);
  EXPECT_EQ((stream[0] << 8 | stream[1]) % 31, 0);
  EXPECT_EQ(BigEndianAt(stream, stream.size() - 4), canvas::Adler32(data));
}

TEST(PngFile, HoldsSignatureHeaderDataAndEndInChunksWithTheirCrc) {
  canvas::testing::MemoryRaster raster(3, 2, 0x00FF8000);
  const std::vector<std::uint8_t> png = canvas::EncodePng(raster);
  const std::vector<std::uint8_t> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  ASSERT_GT(png.size(), signature.size());
  EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));

  std::vector<std::string> types;
  std::size_t at = signature.size();
  while (at + 12 <= png.size()) {
    const std::uint32_t length = BigEndianAt(png, at);
    ASSERT_LE(at + 12 + length, png.size());
    types.emplace_back(png.begin() + static_cast<std::ptrdiff_t>(at + 4), png.begin() + static_cast<std::ptrdiff_t>(at + 8));
    const std::vector<std::uint8_t> typed(png.begin() + static_cast<std::ptrdiff_t>(at + 4),
                                          png.begin() + static_cast<std::ptrdiff_t>(at + 8 + length));
    EXPECT_EQ(BigEndianAt(png, at + 8 + length), canvas::Crc32(typed)) << types.back();
    if (types.back() == "IHDR") {
      ASSERT_EQ(length, 13u);
      EXPECT_EQ(BigEndianAt(png, at + 8), 3u);
      EXPECT_EQ(BigEndianAt(png, at + 12), 2u);
      // 8 bits a sample, RGB, deflate, no filter method but the standard one, not interlaced.
      EXPECT_EQ(std::vector<std::uint8_t>(png.begin() + static_cast<std::ptrdiff_t>(at + 16),
                                          png.begin() + static_cast<std::ptrdiff_t>(at + 21)),
                (std::vector<std::uint8_t>{8, 2, 0, 0, 0}));
    }
    at += 12 + length;
  }
  EXPECT_EQ(at, png.size());
  EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
}

}  // namespace

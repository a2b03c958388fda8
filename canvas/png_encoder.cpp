/*
 * Gathers the raster's rows into one buffer of filter bytes and colours, compresses it, and wraps
 * the result in chunks behind the signature. The chunks share one helper, which puts the length in
 * front and the checksum behind. The checksum looks up a table worked out at compile time, one
 * step a byte.
 */
#include "canvas/png_encoder.h"

#include <array>
#include <string_view>

#include "canvas/zlib_stream.h"

namespace canvas {
namespace {

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    // The polynomial is bit-reversed to match bits leaving at the low end: entry 0 stays 0, entry
    // 1 becomes 0x77073096.
    for (int k = 0; k < 8; ++k) c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (const int shift : {24, 16, 8, 0}) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Length, type, data and the CRC of type and data.
void PutChunk(std::vector<std::uint8_t>& out, std::string_view type, std::span<const std::uint8_t> data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  // An offset, not an iterator, because the inserts below may reallocate out.
  const std::size_t type_start = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  PutBigEndian(out, Crc32(std::span(out).subspan(type_start)));
}

}  // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> data) {
  // Starting from all ones lets leading zero bytes change the result; for empty data the two
  // inversions cancel to 0.
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const std::uint8_t byte : data) crc = kCrcTable[(crc ^ byte) & 0xFFu] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::vector<std::uint8_t> EncodePng(const Raster& raster) {
  const auto width = static_cast<std::uint32_t>(raster.Width());
  const auto height = static_cast<std::uint32_t>(raster.Height());

  // Each row: filter type 0 (none), then red, green and blue of every pixel.
  const std::size_t row_length = 1 + std::size_t{width} * 3;
  std::vector<std::uint8_t> rows;
  rows.reserve(row_length * height);
  std::vector<canvas::TColor> colors(width);
  for (int y = 0; y < raster.Height(); ++y) {
    raster.ReadRow(y, colors);
    rows.push_back(0);
    for (const canvas::TColor color : colors) {  // $00BBGGRR
      // Red sits in the lowest byte, so 0x332211 is written as 11, 22, 33 in hex.
      rows.push_back(static_cast<std::uint8_t>(color & 0xFF));
      rows.push_back(static_cast<std::uint8_t>((color >> 8) & 0xFF));
      rows.push_back(static_cast<std::uint8_t>((color >> 16) & 0xFF));
    }
  }

  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  PutBigEndian(header, width);
  PutBigEndian(header, height);
  // Bit depth 8, colour type 2 (RGB), deflate compression, adaptive filtering, no interlace.
  header.insert(header.end(), {8, 2, 0, 0, 0});
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", ZlibCompress(rows, row_length));
  PutChunk(png, "IEND", {});
  return png;
}

}  // namespace canvas

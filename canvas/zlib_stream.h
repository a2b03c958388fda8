#pragma once
// A zlib stream (RFC 1950) of deflate data (RFC 1951) in one block of the fixed Huffman
// codes, with repeats found by a greedy search: small, and good at the long runs and
// repeated rows of a chart. Portable; no library.

#include <cstdint>
#include <span>
#include <vector>

namespace canvas {

// The zlib stream of data. row_length, when not 0, is the length of a row of a picture
// in data: a repeat of the row above is looked for as well.
std::vector<std::uint8_t> ZlibCompress(std::span<const std::uint8_t> data, std::size_t row_length = 0);

// The Adler-32 checksum of data, as the zlib stream ends with it.
std::uint32_t Adler32(std::span<const std::uint8_t> data);

}  // namespace canvas

#pragma once
// A raster as a PNG file: 8-bit RGB, not interlaced, the pixel rows unfiltered in one
// zlib stream. Portable; no library.

#include <cstdint>
#include <span>
#include <vector>

#include "canvas/raster.h"

namespace canvas {

// The bytes of the PNG file of raster, which is at least one pixel wide and tall.
std::vector<std::uint8_t> EncodePng(const Raster& raster);

// The CRC-32 (ISO 3309) that ends every PNG chunk.
std::uint32_t Crc32(std::span<const std::uint8_t> data);

}  // namespace canvas

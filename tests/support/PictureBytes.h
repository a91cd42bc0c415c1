#pragma once
// PNG and JPEG files made in memory, for tests that serve or store pictures.

#include <cstdint>
#include <string>

namespace sup {

// A picture of one colour (RGBA bytes), or of a gradient when `gradient` is set.
std::string PngBytes(int width, int height, std::uint32_t rgba = 0xff8020ffu, bool gradient = false);
std::string JpegBytes(int width, int height, std::uint32_t rgba = 0x2080ffffu);

}  // namespace sup

#pragma once
// Writes an RGBA image (top row first) as a PNG file.

#include <cstdint>
#include <span>
#include <string>

namespace sup {

// False, with the reason logged, when the image is malformed or the file cannot be written.
bool WritePng(const std::string& path, int width, int height, std::span<const std::uint8_t> rgba);

}  // namespace sup

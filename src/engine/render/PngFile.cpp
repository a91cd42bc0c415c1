#include "engine/render/PngFile.h"

// The writer is compiled here only, private to this file.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "platform/core/Log.h"

namespace sup {

bool WritePng(const std::string& path, int width, int height, std::span<const std::uint8_t> rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < std::size_t(width) * std::size_t(height) * 4) {
        log::Error("SavePng: no image to write to " + path);
        return false;
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        log::Error("SavePng: cannot write " + path);
        return false;
    }
    return true;
}

}  // namespace sup

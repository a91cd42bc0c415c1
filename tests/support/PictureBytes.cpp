/*
 * Fills an RGBA buffer and has stb_image_write encode it as PNG or JPEG. The encoder hands its
 * output over in pieces, and a callback appends each to the string that is returned, so no file is
 * written.
 */
#include "support/PictureBytes.h"

#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace sup {

namespace {

std::vector<unsigned char> Pixels(int width, int height, std::uint32_t rgba, bool gradient) {
    std::vector<unsigned char> pixels(std::size_t(width) * std::size_t(height) * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned char* p = &pixels[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
            p[0] = static_cast<unsigned char>(rgba >> 24);
            // Green grows with x and blue with y, from 0 at the first pixel to 255 at the last: a
            // width of 3 gives 0, 127, 255. A side of 1 divides by 1 instead of 0.
            p[1] = gradient ? static_cast<unsigned char>(255 * x / (width > 1 ? width - 1 : 1))
                            : static_cast<unsigned char>(rgba >> 16);
            p[2] = gradient ? static_cast<unsigned char>(255 * y / (height > 1 ? height - 1 : 1))
                            : static_cast<unsigned char>(rgba >> 8);
            p[3] = static_cast<unsigned char>(rgba);
        }
    return pixels;
}

void Append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), std::size_t(size));
}

}  // namespace

std::string PngBytes(int width, int height, std::uint32_t rgba, bool gradient) {
    const std::vector<unsigned char> pixels = Pixels(width, height, rgba, gradient);
    std::string out;
    // The last argument is the length of a row in bytes, four for each pixel.
    stbi_write_png_to_func(Append, &out, width, height, 4, pixels.data(), width * 4);
    return out;
}

std::string JpegBytes(int width, int height, std::uint32_t rgba) {
    const std::vector<unsigned char> pixels = Pixels(width, height, rgba, false);
    std::string out;
    stbi_write_jpg_to_func(Append, &out, width, height, 4, pixels.data(), 90);
    return out;
}

}  // namespace sup

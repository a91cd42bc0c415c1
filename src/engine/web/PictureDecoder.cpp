#include "engine/web/PictureDecoder.h"

#include <climits>
#include <cstring>
#include <memory>

// The decoder is compiled here only, private to this file, for the two formats pictures come in.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 16384
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#endif
#include <stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace sup {

PictureDecode DecodePicture(std::string_view bytes, int maxSide) {
    PictureDecode result;
    if (bytes.empty()) {
        result.error = "no bytes";
        return result;
    }
    if (bytes.size() > std::size_t(INT_MAX)) {
        result.error = "too many bytes";
        return result;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
        result.error = std::string("not a PNG or JPEG picture (") + stbi_failure_reason() + ")";
        return result;
    }
    if (width <= 0 || height <= 0 || width > maxSide || height > maxSide) {
        result.error = "the picture is " + std::to_string(width) + " x " + std::to_string(height) +
                       " pixels; at most " + std::to_string(maxSide) + " a side are taken";
        return result;
    }
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, length, &width, &height, &channels, 4), stbi_image_free);
    if (!pixels) {
        result.error = std::string("the picture cannot be decoded (") + stbi_failure_reason() + ")";
        return result;
    }
    result.picture.width = width;
    result.picture.height = height;
    const std::size_t size = std::size_t(width) * std::size_t(height) * 4;
    result.picture.rgba.assign(pixels.get(), pixels.get() + size);
    return result;
}

}  // namespace sup

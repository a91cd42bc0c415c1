#include "engine/web/PictureDecoder.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <memory>

namespace {
// Every block the decoder asks for is at most this big, so a small file cannot make it reserve
// much: a PNG chunk claiming a gigabyte, or deflate data that expands far past the picture's
// size, fails instead. Set for each decoding.
thread_local std::size_t allocationCap = 0;
constexpr std::size_t kHeaderCap = std::size_t{1} << 20;  // reading the size only

void* CappedMalloc(std::size_t size) { return size > allocationCap ? nullptr : std::malloc(size); }
void* CappedRealloc(void* block, std::size_t size) {
    return size > allocationCap ? nullptr : std::realloc(block, size);
}
}  // namespace

// The decoder is compiled here only, private to this file, for the two formats pictures come in.
#define STBI_MALLOC(size) CappedMalloc(size)
#define STBI_REALLOC(block, size) CappedRealloc(block, size)
#define STBI_FREE(block) std::free(block)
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
    allocationCap = kHeaderCap;
    const bool known = stbi_info_from_memory(data, length, &width, &height, &channels) != 0;
    allocationCap = 0;
    if (!known) {
        result.error = std::string("not a PNG or JPEG picture (") + stbi_failure_reason() + ")";
        return result;
    }
    if (width <= 0 || height <= 0 || width > maxSide || height > maxSide) {
        result.error = "the picture is " + std::to_string(width) + " x " + std::to_string(height) +
                       " pixels; at most " + std::to_string(maxSide) + " a side are taken";
        return result;
    }
    // The largest block a picture of this size needs: its inflated rows at 16 bits a channel.
    const std::size_t rows = std::size_t(height) * (std::size_t(width) * 8 + 1);
    allocationCap = std::max(rows, bytes.size() * 2) + (std::size_t{1} << 20);
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, length, &width, &height, &channels, 4), stbi_image_free);
    allocationCap = 0;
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

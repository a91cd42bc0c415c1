#include "engine/render/PngFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

// The writer is compiled here only, private to this file.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "platform/core/Log.h"

namespace sup {

namespace {

struct FileSink {
    std::FILE* file = nullptr;
    bool failed = false;
    int error = 0;
};

// The encoder hands its bytes here; a short write (a full disk, a file that takes no data)
// marks the image as not written.
void WriteChunk(void* context, void* data, int size) {
    auto* sink = static_cast<FileSink*>(context);
    if (sink->failed || size <= 0) return;
    if (std::fwrite(data, 1, static_cast<std::size_t>(size), sink->file) != static_cast<std::size_t>(size)) {
        sink->failed = true;
        sink->error = errno;
    }
}

}  // namespace

bool WritePng(const std::string& path, int width, int height, std::span<const std::uint8_t> rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < std::size_t(width) * std::size_t(height) * 4) {
        log::Error("SavePng: no image to write to " + path);
        return false;
    }
    FileSink sink;
    sink.file = std::fopen(path.c_str(), "wb");
    if (!sink.file) {
        log::Error("SavePng: cannot write " + path + ": " + std::strerror(errno));
        return false;
    }
    const bool encoded = stbi_write_png_to_func(WriteChunk, &sink, width, height, 4, rgba.data(), width * 4) != 0;
    // Buffered bytes reach the file only here: its result says whether they all arrived.
    if (std::fflush(sink.file) != 0 && !sink.failed) {
        sink.failed = true;
        sink.error = errno;
    }
    if (std::fclose(sink.file) != 0 && !sink.failed) {
        sink.failed = true;
        sink.error = errno;
    }
    if (!encoded || sink.failed) {
        log::Error("SavePng: cannot write " + path + (sink.error ? std::string(": ") + std::strerror(sink.error) : ""));
        return false;
    }
    return true;
}

}  // namespace sup

// A frame drawn into an image of its own (the screens' pictures of models): the passes draw
// into a framebuffer of that size standing in for the target, then the target, its size and
// the frame statistics are put back.

#include <utility>

#include "engine/render/GlRenderer.h"
#include "platform/core/Log.h"

namespace sup {

std::vector<std::uint8_t> GlRenderer::RenderImage(const RenderFrame& frame, int width,
                                                  int height) {
    if (width <= 0 || height <= 0) return {};
    std::string error;
    std::unique_ptr<GlFramebuffer> image = GlFramebuffer::Create(width, height, error);
    if (!image) {
        log::Error("RenderImage: " + error);
        return {};
    }
    std::swap(framebuffer_, image);
    const int targetWidth = std::exchange(width_, width);
    const int targetHeight = std::exchange(height_, height);
    const RenderStats stats = stats_;
    Render(frame);
    std::vector<std::uint8_t> pixels = ReadPixels();
    std::swap(framebuffer_, image);
    width_ = targetWidth;
    height_ = targetHeight;
    stats_ = stats;
    BindTarget();
    return pixels;
}

}  // namespace sup

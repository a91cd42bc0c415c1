#pragma once
// The GLES 3 renderer as the front ends see it: a Renderer whose drawable can be resized, made
// for the GL context current on the calling thread.

#include <memory>
#include <string>

#include "platform/render/Renderer.h"

namespace sup {

class GpuRenderer : public Renderer {
  public:
    // Window drawables change size; an offscreen target keeps the size it was made with.
    virtual void SetDrawableSize(int width, int height) = 0;
    // Blocks until the GPU has finished everything submitted.
    virtual void Finish() = 0;
};

struct GpuTarget {
    bool offscreen = false;  // draw into an own framebuffer instead of the window's
    int width = 1280;
    int height = 720;
};

// Needs a current GLES 3 context; nullptr with the reason in `error` otherwise.
std::unique_ptr<GpuRenderer> CreateGpuRenderer(const GpuTarget& target, std::string& error);

}  // namespace sup

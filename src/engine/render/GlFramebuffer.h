#pragma once
// An offscreen colour + depth/stencil target of a fixed size, for rendering without a window.

#include <epoxy/gl.h>

#include <memory>
#include <string>

namespace sup {

class GlFramebuffer {
  public:
    static std::unique_ptr<GlFramebuffer> Create(int width, int height, std::string& error);
    ~GlFramebuffer();
    GlFramebuffer(const GlFramebuffer&) = delete;
    GlFramebuffer& operator=(const GlFramebuffer&) = delete;

    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    GlFramebuffer() = default;
    GLuint framebuffer_ = 0, color_ = 0, depthStencil_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace sup

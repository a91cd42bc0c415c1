#pragma once
// A colour + depth/stencil target of a fixed size: the offscreen image drawn without a window,
// or, multisampled, the buffer the 3D scene is drawn into before it is resolved.

#include <epoxy/gl.h>

#include <memory>
#include <string>

namespace sup {

class GlFramebuffer {
  public:
    // The most samples this GL gives a colour renderbuffer.
    static int MaxSamples();
    // `samples` 0 makes a plain target, more a multisampled one.
    static std::unique_ptr<GlFramebuffer> Create(int width, int height, std::string& error,
                                                 int samples = 0);
    ~GlFramebuffer();
    GlFramebuffer(const GlFramebuffer&) = delete;
    GlFramebuffer& operator=(const GlFramebuffer&) = delete;

    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }
    // Averages the samples into the framebuffer `target` (0 is the window), left bound.
    void Resolve(GLuint target) const;
    GLuint id() const { return framebuffer_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int samples() const { return samples_; }

  private:
    GlFramebuffer() = default;
    GLuint framebuffer_ = 0, color_ = 0, depthStencil_ = 0;
    int width_ = 0, height_ = 0, samples_ = 0;
};

}  // namespace sup

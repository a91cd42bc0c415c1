/*
 * Builds and resolves renderbuffer-backed framebuffers. Create checks the size, allocates colour
 * and depth/stencil storage with equal sample counts, attaches both and returns the object only
 * when GL reports it complete. Resolve copies the colour alone to another framebuffer. Every
 * method here that makes GL calls needs a current context, the destructor included.
 */
#include "engine/render/GlFramebuffer.h"

namespace sup {

int GlFramebuffer::MaxSamples() {
    GLint samples = 0;
    // GL lists the sample counts in descending order, so asking for one value yields the largest.
    glGetInternalformativ(GL_RENDERBUFFER, GL_RGBA8, GL_SAMPLES, 1, &samples);
    return samples > 0 ? samples : 1;
}

std::unique_ptr<GlFramebuffer> GlFramebuffer::Create(int width, int height, std::string& error,
                                                     int samples) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
    if (width <= 0 || height <= 0 || width > maxSize || height > maxSize) {
        error = "offscreen size " + std::to_string(width) + "x" + std::to_string(height) +
                " is out of range 1.." + std::to_string(maxSize);
        return nullptr;
    }
    // Owned from here on, so the early return for an incomplete framebuffer also frees the GL
    // names.
    auto fb = std::unique_ptr<GlFramebuffer>(new GlFramebuffer());
    fb->width_ = width;
    fb->height_ = height;
    fb->samples_ = samples;
    glGenRenderbuffers(1, &fb->color_);
    glBindRenderbuffer(GL_RENDERBUFFER, fb->color_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &fb->depthStencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, fb->depthStencil_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width,
                                     height);
    glGenFramebuffers(1, &fb->framebuffer_);
    // Stays bound when Create returns, so a caller that was drawing elsewhere must bind its own
    // target again.
    glBindFramebuffer(GL_FRAMEBUFFER, fb->framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, fb->color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              fb->depthStencil_);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        error = std::string(samples > 0 ? "the multisampled scene" : "offscreen") +
                " framebuffer is incomplete (status " + std::to_string(status) + ")";
        return nullptr;
    }
    return fb;
}

GlFramebuffer::~GlFramebuffer() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depthStencil_);
}

void GlFramebuffer::Resolve(GLuint target) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    // Source and destination rectangles match because a multisampled blit in GLES 3 may not scale
    // or shift.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

}  // namespace sup

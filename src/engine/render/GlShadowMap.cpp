/*
 * Makes a depth-only render target and the matrices that map the world into it. A drawer either
 * clears a map with BeginDraw or starts from another map's depth with BeginDrawOver, draws with
 * the LightViewProj matrix, and later looks the depth up through ToTexture times that matrix.
 * Drawing and lookup must use the same light and box, or the lookups miss what was drawn.
 */
#include "engine/render/GlShadowMap.h"

#include <algorithm>
#include <cmath>

namespace sup {

std::unique_ptr<GlShadowMap> GlShadowMap::Create(int size, std::string& error) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    // Kept between 64 and the context's limit: asking 16 gives 64, and asking 8192 where the limit
    // is 4096 gives 4096.
    size = std::clamp(size, 64, std::max(64, int(maxSize)));
    auto map = std::unique_ptr<GlShadowMap>(new GlShadowMap());
    map->size_ = size;
    glGenTextures(1, &map->texture_);
    glBindTexture(GL_TEXTURE_2D, map->texture_);
    // 16 bits hold the light's box to well under a millimetre, and halve what each frame's copy
    // of the kept map and every tap move.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_SHORT, nullptr);
    // Compared and filtered by the sampler: each tap is already a 2x2 blend of tests.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &map->framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, map->framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map->texture_, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        // Returning drops map, whose destructor frees the texture and framebuffer made so far.
        error = "the shadow map framebuffer is incomplete (status " + std::to_string(status) + ")";
        return nullptr;
    }
    return map;
}

GlShadowMap::~GlShadowMap() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

void GlShadowMap::BeginDraw() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void GlShadowMap::BeginDrawOver(const GlShadowMap& source) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    // A depth blit must use GL_NEAREST and matching depth formats, which holds because Create
    // gives each map the same one.
    glBlitFramebuffer(0, 0, source.size_, source.size_, 0, 0, size_, size_, GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    glDepthMask(GL_TRUE);
}

Mat4 GlShadowMap::LightViewProj(Vec3 direction, Vec3 center, Vec3 halfExtents) {
    const Vec3 d = direction.Normalized();
    // Looking almost straight up or down, the usual up vector is nearly parallel to the view and
    // gives no stable sideways axis, so another is used.
    const Vec3 up = std::fabs(d.y) > 0.95f ? Vec3::Forward() : Vec3::Up();
    // Half the box's diagonal plus 1 puts the eye outside the box from any direction: half extents
    // 3, 4, 0 give 6.
    const float reach = halfExtents.Length() + 1;
    const Mat4 view = Mat4::LookAt(center - d * reach, center, up);
    // The box's corners in the light's view bound the orthographic volume.
    Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner{center.x + ((i & 1) ? halfExtents.x : -halfExtents.x),
                          center.y + ((i & 2) ? halfExtents.y : -halfExtents.y),
                          center.z + ((i & 4) ? halfExtents.z : -halfExtents.z)};
        const Vec3 p = view.TransformPoint(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    // GL looks down -z: near and far are the negated depths.
    const float n = -hi.z - 0.5f, f = -lo.z + 0.5f;
    Mat4 ortho;
    // Maps lo..hi to -1..1 on each axis. With x from -2 to 6 the scale is 0.25 and the offset
    // -0.5, so -2 lands on -1 and 6 on 1.
    ortho.at(0, 0) = 2 / (hi.x - lo.x);
    ortho.at(1, 1) = 2 / (hi.y - lo.y);
    ortho.at(2, 2) = -2 / (f - n);
    ortho.at(0, 3) = -(hi.x + lo.x) / (hi.x - lo.x);
    ortho.at(1, 3) = -(hi.y + lo.y) / (hi.y - lo.y);
    ortho.at(2, 3) = -(f + n) / (f - n);
    return ortho * view;
}

Mat4 GlShadowMap::ToTexture() {
    Mat4 bias;
    // Halves and shifts each axis: -1 becomes 0, 0 becomes 0.5 and 1 stays 1.
    for (int i = 0; i < 3; ++i) {
        bias.at(i, i) = 0.5f;
        bias.at(i, 3) = 0.5f;
    }
    return bias;
}

}  // namespace sup

#pragma once
// The key light's depth texture and the matrices that fit it round a box of the world.

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace sup {

class GlShadowMap {
  public:
    static std::unique_ptr<GlShadowMap> Create(int size, std::string& error);
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    // Binds the map as the target, cleared, with its viewport.
    void BeginDraw() const;
    // Binds the map as the target holding a copy of `source`'s depth (the same size).
    void BeginDrawOver(const GlShadowMap& source) const;
    // What was drawn into the map, as its drawer keys it (0: nothing yet).
    std::uint64_t contentKey = 0;
    GLuint texture() const { return texture_; }
    int size() const { return size_; }

    // The light's view-projection for the box (centre, half extents) seen along `direction`.
    static Mat4 LightViewProj(Vec3 direction, Vec3 center, Vec3 halfExtents);
    // Clip space to the map's [0, 1] texture and depth range.
    static Mat4 ToTexture();

  private:
    GlShadowMap() = default;
    GLuint framebuffer_ = 0, texture_ = 0;
    int size_ = 0;
};

}  // namespace sup

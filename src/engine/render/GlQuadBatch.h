#pragma once
// Quads built on the CPU each frame and drawn in one call: each corner has a position, its
// place in the quad (-1..1 on both axes) and a colour. Particles and contact shadows use it.

#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace sup {

class GlQuadBatch {
  public:
    // Attribute locations: 0 position, 1 corner, 2 colour.
    GlQuadBatch();
    ~GlQuadBatch();
    GlQuadBatch(const GlQuadBatch&) = delete;
    GlQuadBatch& operator=(const GlQuadBatch&) = delete;

    void Clear();
    // Corners in the order (-1,-1), (1,-1), (1,1), (-1,1).
    void Add(const std::array<Vec3, 4>& corners, Color color);
    std::size_t size() const { return indices_.size() / 6; }
    // Uploads and draws with the program in use and the caller's blend and depth state.
    void Draw();

  private:
    struct Vertex {
        float position[3];
        float corner[2];
        float color[4];
    };
    GLuint vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace sup

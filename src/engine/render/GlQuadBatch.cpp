/*
 * Collects quads in CPU vectors and sends them to the GPU in a single indexed draw. The
 * constructor records the vertex layout in a vertex array once; after that the cycle is Clear, Add
 * for each quad, then Draw. Draw leaves the vectors as they are, so without Clear the same quads
 * are drawn again.
 */
#include "engine/render/GlQuadBatch.h"

#include <cstddef>

namespace sup {

GlQuadBatch::GlQuadBatch() {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The vertex array remembers this binding, which is why Draw rebinds only the vertex buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    constexpr GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, corner)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

GlQuadBatch::~GlQuadBatch() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void GlQuadBatch::Clear() {
    vertices_.clear();
    indices_.clear();
}

void GlQuadBatch::Add(const std::array<Vec3, 4>& corners, Color color) {
    constexpr float kCorner[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const auto base = std::uint32_t(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        const Vec3 p = corners[std::size_t(i)];
        vertices_.push_back(
            {{p.x, p.y, p.z}, {kCorner[i][0], kCorner[i][1]}, {color.r, color.g, color.b, color.a}});
    }
    // Two triangles share the diagonal from corner 0 to corner 2. For the second quad `base` is 4,
    // giving 4, 5, 6 and 4, 6, 7.
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void GlQuadBatch::Draw() {
    if (indices_.empty()) return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Respecifying the whole buffer lets the driver supply new storage rather than wait for a draw
    // still using the old one.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices_.size() * sizeof(std::uint32_t)),
                 indices_.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, GLsizei(indices_.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

}  // namespace sup

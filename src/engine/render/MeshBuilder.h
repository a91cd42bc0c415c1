#pragma once
// Appends vertices and triangles to a MeshData, winding each triangle so that it faces the
// normal it is given; the shape generators use it so that none of them gets culling wrong.

#include <cstdint>

#include "platform/core/Math.h"
#include "platform/render/MeshData.h"

namespace sup {

class MeshBuilder {
  public:
    explicit MeshBuilder(Color color) : color_(color) {}

    std::uint32_t Vertex(Vec3 position, Vec3 normal);
    // Triangle a, b, c; swapped if needed so that it faces `outward`.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, Vec3 outward);
    // Triangle facing the mean of its vertices' normals (smooth surfaces).
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Quad a, b, c, d (in order round its edge) as two triangles facing `outward`.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, Vec3 outward);
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    // A flat quad with its own four vertices, all with `normal`.
    void FlatQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal);

    const MeshData& mesh() const { return mesh_; }
    MeshData Take() { return std::move(mesh_); }

  private:
    MeshData mesh_;
    Color color_;
};

}  // namespace sup

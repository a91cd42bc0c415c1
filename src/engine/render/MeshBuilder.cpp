/*
 * Grows one mesh vertex by vertex, each taking the builder's colour, and then joins vertices by
 * the indices Vertex returns. The other shapes all end in the four-argument Triangle, which
 * settles the winding.
 */
#include "engine/render/MeshBuilder.h"

namespace sup {

std::uint32_t MeshBuilder::Vertex(Vec3 position, Vec3 normal) {
    mesh_.positions.push_back(position);
    mesh_.normals.push_back(normal.Normalized());
    mesh_.colors.push_back(color_);
    return static_cast<std::uint32_t>(mesh_.positions.size() - 1);
}

void MeshBuilder::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, Vec3 outward) {
    const Vec3& pa = mesh_.positions[a];
    const Vec3 n = Cross(mesh_.positions[b] - pa, mesh_.positions[c] - pa);
    if (n.LengthSquared() < 1e-14f) return;  // degenerate (a pole), nothing to draw
    // With a at the origin, b at (1,0,0) and c at (0,1,0), n is (0,0,1); an outward of (0,0,-1)
    // gives a dot product of -1 and the order becomes a, c, b.
    if (Dot(n, outward) < 0) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

void MeshBuilder::Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d,
                       Vec3 outward) {
    Triangle(a, b, c, outward);
    Triangle(a, c, d, outward);
}

void MeshBuilder::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // The sum serves as well as the mean, since only the sign of the dot product counts.
    Triangle(a, b, c, mesh_.normals[a] + mesh_.normals[b] + mesh_.normals[c]);
}

void MeshBuilder::Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
}

void MeshBuilder::FlatQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal) {
    const std::uint32_t ia = Vertex(a, normal), ib = Vertex(b, normal);
    const std::uint32_t ic = Vertex(c, normal), id = Vertex(d, normal);
    Quad(ia, ib, ic, id, normal);
}

}  // namespace sup

#pragma once
// The triangles a navigation mesh is baked from: the floor to walk on and the obstacles
// (shelves, counter, walls) standing on it, with helpers that turn quads and boxes into
// triangles. Rotations are about the vertical axis, in degrees.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/nav/NavSurface.h"

namespace sup {

struct NavGeometry {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle
    std::vector<NavSurface> surfaces;    // one per triangle

    std::size_t TriangleCount() const { return surfaces.size(); }

    void AddTriangle(Vec3 a, Vec3 b, Vec3 c, NavSurface surface) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c});
        indices.insert(indices.end(), {first, first + 1, first + 2});
        surfaces.push_back(surface);
    }

    // A four-cornered surface; the corners go round its edge in either direction.
    void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, NavSurface surface = NavSurface::Walkable) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c, d});
        AddIndexedTriangle(first, first + 1, first + 2, surface);
        AddIndexedTriangle(first, first + 2, first + 3, surface);
    }

    // A level rectangle centred on `centre`, halfSize.x along x and halfSize.y along z before
    // turning.
    void AddQuad(Vec3 centre, Vec2 halfSize, float rotationYDegrees,
                 NavSurface surface = NavSurface::Walkable) {
        const Quat turn = Quat::AngleAxis(rotationYDegrees, Vec3::Up());
        const auto corner = [&](float sx, float sz) {
            return centre + turn * Vec3{sx * halfSize.x, 0.0f, sz * halfSize.y};
        };
        AddQuad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1), surface);
    }

    // A box standing where it is placed: centre of its volume, half extents along its own axes.
    void AddBox(Vec3 centre, Vec3 halfExtents, float rotationYDegrees,
                NavSurface surface = NavSurface::Obstacle) {
        const Quat turn = Quat::AngleAxis(rotationYDegrees, Vec3::Up());
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (int i = 0; i < 8; ++i) {
            const Vec3 sign{(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f};
            vertices.push_back(centre + turn * Scale(sign, halfExtents));
        }
        // Corner i has +x when bit 0 is set, +y for bit 1, +z for bit 2; faces wind outward.
        static constexpr std::uint32_t kFaces[6][4] = {
            {0, 4, 6, 2}, {1, 3, 7, 5},  // -x, +x
            {0, 1, 5, 4}, {2, 6, 7, 3},  // -y, +y
            {0, 2, 3, 1}, {4, 5, 7, 6},  // -z, +z
        };
        for (const auto& face : kFaces) {
            AddIndexedTriangle(first + face[0], first + face[1], first + face[2], surface);
            AddIndexedTriangle(first + face[0], first + face[2], first + face[3], surface);
        }
    }

    void Append(const NavGeometry& other) {
        const auto offset = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
        for (const std::uint32_t index : other.indices) indices.push_back(index + offset);
        surfaces.insert(surfaces.end(), other.surfaces.begin(), other.surfaces.end());
    }

  private:
    void AddIndexedTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, NavSurface surface) {
        indices.insert(indices.end(), {a, b, c});
        surfaces.push_back(surface);
    }
};

}  // namespace sup

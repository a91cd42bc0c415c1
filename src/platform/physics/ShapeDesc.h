#pragma once
// The collision shape of a body: a box, sphere, upright capsule or (static only) triangle mesh,
// placed at a local centre offset from the body's position.

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace sup {

enum class ShapeType { Box, Sphere, Capsule, TriangleMesh };

struct ShapeDesc {
    ShapeType type = ShapeType::Box;
    Vec3 halfExtents{0.5f, 0.5f, 0.5f};  // box
    float radius = 0.5f;                 // sphere, capsule
    float height = 2.0f;                 // capsule, end to end along local Y
    std::vector<Vec3> vertices;          // triangle mesh, local space
    std::vector<std::uint32_t> indices;  // triangle mesh, three per triangle
    Vec3 centre;                         // local offset of the shape from the body's position

    static ShapeDesc Box(Vec3 halfExtents, Vec3 centre = {}) {
        ShapeDesc d;
        d.type = ShapeType::Box;
        d.halfExtents = halfExtents;
        d.centre = centre;
        return d;
    }
    static ShapeDesc Sphere(float radius, Vec3 centre = {}) {
        ShapeDesc d;
        d.type = ShapeType::Sphere;
        d.radius = radius;
        d.centre = centre;
        return d;
    }
    static ShapeDesc Capsule(float radius, float height, Vec3 centre = {}) {
        ShapeDesc d;
        d.type = ShapeType::Capsule;
        d.radius = radius;
        d.height = height;
        d.centre = centre;
        return d;
    }
    static ShapeDesc TriangleMesh(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices,
                                  Vec3 centre = {}) {
        ShapeDesc d;
        d.type = ShapeType::TriangleMesh;
        d.vertices = std::move(vertices);
        d.indices = std::move(indices);
        d.centre = centre;
        return d;
    }
};

}  // namespace sup

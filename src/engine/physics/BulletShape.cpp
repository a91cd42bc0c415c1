/*
 * Turns a shape description into a ready Bullet collision shape, or into a failure message saying
 * why it cannot. Each case checks its own fields before any Bullet object is built from them,
 * since the shapes are made straight from those numbers. The half-built result is held by a
 * unique_ptr, so a failed return frees it. Success hands over the shape, any mesh data behind it
 * and the smallest half extent together.
 */
#include "engine/physics/BulletShape.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/BulletConvert.h"

namespace sup::bullet {

namespace {

// Infinity passes v > 0, so finiteness is tested separately; zero, negatives and NaN fail too.
bool Positive(float v) {
    return std::isfinite(v) && v > 0;
}

// Bullet keeps its margin inside a box; a margin wider than a thin box would turn it inside out.
constexpr float kDefaultMargin = 0.04f;

}  // namespace

Result<std::unique_ptr<BulletShape>> BulletShape::Create(const ShapeDesc& desc) {
    using Made = Result<std::unique_ptr<BulletShape>>;
    if (!IsFinite(desc.centre)) {
        return Made::Failed("shape centre is not finite");
    }
    auto result = std::make_unique<BulletShape>(Key{});
    result->type_ = desc.type;
    // The centre is only recorded here; the Bullet shape below is built around its own origin.
    result->centre_ = desc.centre;

    switch (desc.type) {
        case ShapeType::Box: {
            const Vec3 h = desc.halfExtents;
            if (!Positive(h.x) || !Positive(h.y) || !Positive(h.z)) {
                return Made::Failed("box half extents must be positive");
            }
            const float smallest = std::min({h.x, h.y, h.z});
            auto box = std::make_unique<btBoxShape>(ToBt(h));
            // Half extents of 1, 1 and 0.1 give a margin of 0.02; from a smallest half extent of
            // 0.2 upward the 0.04 cap holds.
            box->setMargin(std::min(kDefaultMargin, smallest * 0.2f));
            result->smallestHalfExtent_ = smallest;
            result->shape_ = std::move(box);
            break;
        }
        case ShapeType::Sphere:
            if (!Positive(desc.radius)) {
                return Made::Failed("sphere radius must be positive");
            }
            result->smallestHalfExtent_ = desc.radius;
            result->shape_ = std::make_unique<btSphereShape>(desc.radius);
            break;
        case ShapeType::Capsule: {
            if (!Positive(desc.radius) || !std::isfinite(desc.height) || desc.height < 0) {
                return Made::Failed("capsule radius must be positive and its height not negative");
            }
            // Bullet measures the straight section only; a capsule shorter than its two caps is a
            // sphere.
            const float straight = std::max(0.0f, desc.height - 2 * desc.radius);
            result->smallestHalfExtent_ = desc.radius;
            // Radius 0.5 with height 2 leaves a straight section of 1; with height 0.6 the
            // difference is -0.4, raised to 0.
            result->shape_ = std::make_unique<btCapsuleShape>(desc.radius, straight);
            break;
        }
        case ShapeType::TriangleMesh: {
            const auto& v = desc.vertices;
            const auto& idx = desc.indices;
            if (v.empty() || idx.empty() || idx.size() % 3 != 0) {
                return Made::Failed(
                    "triangle mesh needs vertices and a whole number of triangles of indices");
            }
            if (!std::all_of(v.begin(), v.end(), [](Vec3 p) { return IsFinite(p); })) {
                return Made::Failed("triangle mesh has a vertex that is not finite");
            }
            // The loop below indexes the vertices unchecked, so an index equal to the vertex count
            // must already fail here.
            if (std::any_of(idx.begin(), idx.end(),
                            [&](std::uint32_t i) { return i >= v.size(); })) {
                return Made::Failed("triangle mesh index out of range of its vertices");
            }
            auto mesh = std::make_unique<btTriangleMesh>();
            for (size_t i = 0; i < idx.size(); i += 3) {
                mesh->addTriangle(ToBt(v[idx[i]]), ToBt(v[idx[i + 1]]), ToBt(v[idx[i + 2]]));
            }
            // Bullet keeps the raw pointer, and moving the unique_ptr afterwards leaves the mesh
            // at the same address.
            result->shape_ = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
            result->mesh_ = std::move(mesh);
            result->smallestHalfExtent_ = 0;
            break;
        }
        default:
            return Made::Failed("unknown shape type");
    }
    return Made::Ok(std::move(result));
}

}  // namespace sup::bullet

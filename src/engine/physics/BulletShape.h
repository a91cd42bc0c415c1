#pragma once
// A Bullet collision shape built from a ShapeDesc, owning whatever the shape points into
// (a mesh's triangles), centred on the body's centre of mass.

#include <memory>
#include <string>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "platform/core/Result.h"
#include "platform/physics/ShapeDesc.h"

namespace sup::bullet {

class BulletShape {
    struct Key {
        explicit Key() = default;
    };

  public:
    // The shape, or why the description is unusable.
    static Result<std::unique_ptr<BulletShape>> Create(const ShapeDesc& desc);

    btCollisionShape& Shape() { return *shape_; }
    ShapeType Type() const { return type_; }
    bool IsMesh() const { return type_ == ShapeType::TriangleMesh; }
    Vec3 Centre() const { return centre_; }
    // Half the thinnest dimension: the scale continuous collision works at.
    float SmallestHalfExtent() const { return smallestHalfExtent_; }

    // Only Create can make the key, so no empty shape is ever built.
    explicit BulletShape(Key) {}

  private:
    ShapeType type_ = ShapeType::Box;
    Vec3 centre_;
    float smallestHalfExtent_ = 0;
    std::unique_ptr<btTriangleMesh> mesh_;  // declared before shape_: the shape points into it
    std::unique_ptr<btCollisionShape> shape_;
};

}  // namespace sup::bullet

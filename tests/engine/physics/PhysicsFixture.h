#pragma once
// A fresh Bullet physics world per test, with builders for the few bodies the tests use.

#include <gtest/gtest.h>

#include <memory>

#include "platform/physics/CreateBulletPhysicsWorld.h"

namespace sup::test {

class PhysicsFixture : public ::testing::Test {
  protected:
    static constexpr float kDt = 0.02f;

    void Steps(int count) {
        for (int i = 0; i < count; ++i) world->Step(kDt);
    }

    BodyId Box(BodyType type, Vec3 position, Vec3 halfExtents, std::uint64_t userData = 0,
               std::uint32_t layer = 0) {
        BodyDesc d;
        d.shape = ShapeDesc::Box(halfExtents);
        d.type = type;
        d.position = position;
        d.userData = userData;
        d.layer = layer;
        return world->CreateBody(d);
    }

    BodyId Trigger(Vec3 position, Vec3 halfExtents, std::uint64_t userData = 0) {
        BodyDesc d;
        d.shape = ShapeDesc::Box(halfExtents);
        d.position = position;
        d.isTrigger = true;
        d.userData = userData;
        return world->CreateBody(d);
    }

    // A floor whose top is at y = 0.
    BodyId Floor() { return Box(BodyType::Static, {0, -0.5f, 0}, {50, 0.5f, 50}, 1); }

    std::unique_ptr<PhysicsWorld> world = CreateBulletPhysicsWorld();
};

}  // namespace sup::test

/*
 * Hands the caller ownership of a new Bullet world behind the PhysicsWorld interface.
 */
#include "platform/physics/CreateBulletPhysicsWorld.h"

#include "engine/physics/BulletPhysicsWorld.h"

namespace sup {

std::unique_ptr<PhysicsWorld> CreateBulletPhysicsWorld() {
    return std::make_unique<bullet::BulletPhysicsWorld>();
}

}  // namespace sup

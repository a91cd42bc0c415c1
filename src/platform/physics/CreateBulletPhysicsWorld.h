#pragma once
// Creates the Bullet-backed physics world; the app picks it, the game sees only PhysicsWorld.

#include <memory>

#include "platform/physics/PhysicsWorld.h"

namespace sup {

std::unique_ptr<PhysicsWorld> CreateBulletPhysicsWorld();

}  // namespace sup

#pragma once
// What a query near a place could read of the objects there: each object whose broadphase
// bounds reach a box, with its pose, shape, filters and owner. Two equal lists mean a query of
// that box gives the same answer bit for bit.

#include <cstdint>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace sup::bullet {

struct Seen {
    const btCollisionObject* object;
    const btBroadphaseProxy* proxy;
    const btCollisionShape* shape;
    int group;
    int mask;
    int flags;
    std::uint32_t layer;
    std::uint32_t index;
    std::uint32_t generation;
    std::uint64_t userData;
    bool isTrigger;
    btTransform pose;
};

// Sorted by object, without self.
std::vector<Seen> Surroundings(btCollisionWorld& world, const btVector3& aabbMin,
                               const btVector3& aabbMax, const btCollisionObject* self);
bool SameSurroundings(const std::vector<Seen>& a, const std::vector<Seen>& b);

}  // namespace sup::bullet

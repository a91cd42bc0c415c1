#pragma once
// Closest-hit convex sweep callback for a character capsule: skips the capsule itself,
// triggers and layers it does not collide with, and surfaces it is moving away from or
// along, so a capsule resting against a wall can still slide.

#include <cstdint>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "engine/physics/ColliderOwner.h"

namespace sup::bullet {

class SweepFilterCallback : public btCollisionWorld::ClosestConvexResultCallback {
  public:
    SweepFilterCallback(const btVector3& from, const btVector3& to, const btCollisionObject* self,
                        std::uint32_t layerMask)
        : ClosestConvexResultCallback(from, to),
          self_(self),
          layerMask_(layerMask),
          direction_((to - from).normalized()) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == self_) return false;
        const ColliderOwner* owner = ColliderOwner::Of(object);
        return owner != nullptr && !owner->isTrigger && owner->OnLayerOf(layerMask_);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) override {
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                           result.m_hitNormalLocal;
        if (normal.dot(direction_) > -kParallel) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

  private:
    static constexpr btScalar kParallel = btScalar(1e-3);
    const btCollisionObject* self_;
    std::uint32_t layerMask_;
    btVector3 direction_;
};

}  // namespace sup::bullet

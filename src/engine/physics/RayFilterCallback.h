#pragma once
// Bullet's closest-hit ray callback, restricted to a layer mask and optionally blind to
// triggers. Bullet already skips convex shapes that contain the ray's origin.

#include <cstdint>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "engine/physics/ColliderOwner.h"
#include "platform/physics/RayHit.h"

namespace sup::bullet {

class RayFilterCallback : public btCollisionWorld::ClosestRayResultCallback {
  public:
    RayFilterCallback(const btVector3& from, const btVector3& to, std::uint32_t layerMask,
                      TriggerQuery triggers, const btCollisionObject* ignore = nullptr)
        : ClosestRayResultCallback(from, to),
          layerMask_(layerMask),
          triggers_(triggers),
          ignore_(ignore) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == ignore_) return false;
        const ColliderOwner* owner = ColliderOwner::Of(object);
        if (owner == nullptr || !owner->OnLayerOf(layerMask_)) return false;
        return !(owner->isTrigger && triggers_ == TriggerQuery::Ignore);
    }

  private:
    std::uint32_t layerMask_;
    TriggerQuery triggers_;
    const btCollisionObject* ignore_;
};

}  // namespace sup::bullet

#pragma once
// Collects what touches one collision object in a Bullet contact test: each other object once,
// with its deepest contact, filtered by a predicate on the other object's owner.

#include <functional>
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "engine/physics/ColliderOwner.h"

namespace sup::bullet {

class ContactCollector : public btCollisionWorld::ContactResultCallback {
  public:
    struct Contact {
        const btCollisionObject* other = nullptr;
        btScalar distance = 0;  // negative when penetrating
        btVector3 normalTowardSelf{0, 0, 0};
    };
    using Filter = std::function<bool(const ColliderOwner&)>;

    // Contacts closer than maxDistance count; self is never reported.
    ContactCollector(const btCollisionObject* self, Filter filter, btScalar maxDistance = 0);

    const std::vector<Contact>& Contacts() const { return contacts_; }

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0,
                             int partId0, int index0, const btCollisionObjectWrapper* wrap1,
                             int partId1, int index1) override;

  private:
    const btCollisionObject* self_;
    Filter filter_;
    btScalar maxDistance_;
    std::vector<Contact> contacts_;
};

}  // namespace sup::bullet

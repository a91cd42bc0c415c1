/*
 * Gathers the results of a contact test on one object: needsCollision rejects candidates by owner
 * before their contacts are computed, then addSingleResult folds the reported points into one
 * entry per other object. Nothing clears the entries, so a reused collector would mix the results
 * of two tests.
 */
#include "engine/physics/ContactCollector.h"

#include <algorithm>

namespace sup::bullet {

ContactCollector::ContactCollector(const btCollisionObject* self, Filter filter,
                                   btScalar maxDistance)
    : self_(self), filter_(std::move(filter)), maxDistance_(maxDistance) {}

bool ContactCollector::needsCollision(btBroadphaseProxy* proxy) const {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object == self_) return false;
    const ColliderOwner* owner = ColliderOwner::Of(object);
    return owner != nullptr && filter_(*owner);
}

btScalar ContactCollector::addSingleResult(btManifoldPoint& point,
                                           const btCollisionObjectWrapper* wrap0, int, int,
                                           const btCollisionObjectWrapper* wrap1, int, int) {
    // With a maxDistance of -0.0001, a point at -0.00005 is dropped and one at -0.02 is kept.
    if (point.getDistance() > maxDistance_) return 0;
    const bool selfIsFirst = wrap0->getCollisionObject() == self_;
    const btCollisionObject* other =
        selfIsFirst ? wrap1->getCollisionObject() : wrap0->getCollisionObject();
    // Bullet's normal points from the second object towards the first.
    const btVector3 normal = selfIsFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
    auto it = std::find_if(contacts_.begin(), contacts_.end(),
                           [&](const Contact& c) { return c.other == other; });
    if (it == contacts_.end()) {
        contacts_.push_back({other, point.getDistance(), normal});
    } else if (point.getDistance() < it->distance) {
        // Distances of -0.02 then -0.05 for one object keep -0.05, with the normal replaced
        // alongside so both describe the same point.
        it->distance = point.getDistance();
        it->normalTowardSelf = normal;
    }
    return 0;
}

}  // namespace sup::bullet

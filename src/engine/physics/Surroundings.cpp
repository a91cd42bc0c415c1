/*
 * Takes a snapshot of the objects near a box and compares two such snapshots. Surroundings lets
 * the broadphase feed Collect, copies what matters of each object into a Seen, then sorts by
 * address. SameSurroundings walks two lists in step, so it depends on that order.
 */
#include "engine/physics/Surroundings.h"

#include <algorithm>
#include <functional>

#include "engine/physics/ColliderOwner.h"
#include "engine/physics/PoseBits.h"

namespace sup::bullet {
namespace {

// Gathers the objects first and leaves reading them until the query is over. The pointers are
// borrowed and used only within one Surroundings call.
class Collect : public btBroadphaseAabbCallback {
  public:
    explicit Collect(const btCollisionObject* self) : self_(self) {}
    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object != self_) objects.push_back(object);
        return true;
    }
    std::vector<const btCollisionObject*> objects;

  private:
    const btCollisionObject* self_;
};

}  // namespace

std::vector<Seen> Surroundings(btCollisionWorld& world, const btVector3& aabbMin,
                               const btVector3& aabbMax, const btCollisionObject* self) {
    Collect near(self);
    world.getBroadphase()->aabbTest(aabbMin, aabbMax, near);
    std::vector<Seen> seen;
    seen.reserve(near.objects.size());
    for (const btCollisionObject* object : near.objects) {
        const btBroadphaseProxy* proxy = object->getBroadphaseHandle();
        // Stands in for an object without an owner, so its owner fields hold the same defaults in
        // every snapshot. It has to live until push_back has copied them.
        const ColliderOwner none;
        const ColliderOwner* owner = ColliderOwner::Of(object);
        if (owner == nullptr) owner = &none;
        // The values follow the field order of Seen, so a new field must be added at the same
        // place in both and in SameSurroundings.
        seen.push_back({object, proxy, object->getCollisionShape(),
                        proxy ? proxy->m_collisionFilterGroup : 0,
                        proxy ? proxy->m_collisionFilterMask : 0, object->getCollisionFlags(),
                        owner->layer, owner->index, owner->generation, owner->userData,
                        owner->isTrigger, object->getWorldTransform()});
    }
    // The broadphase tree reshapes itself as it goes; the set is what counts.
    std::sort(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) {
        // std::less gives a total order over unrelated pointers, which a plain < does not promise.
        return std::less<const btCollisionObject*>{}(a.object, b.object);
    });
    return seen;
}

bool SameSurroundings(const std::vector<Seen>& a, const std::vector<Seen>& b) {
    // Passing both ends makes lists of different length unequal. Object, proxy and shape are
    // compared as addresses and never followed, so an old list may name objects that are gone; if
    // an address has been reused, only the other fields can tell the two apart.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Seen& x, const Seen& y) {
        return x.object == y.object && x.proxy == y.proxy && x.shape == y.shape &&
               x.group == y.group && x.mask == y.mask && x.flags == y.flags &&
               x.layer == y.layer && x.index == y.index && x.generation == y.generation &&
               x.userData == y.userData && x.isTrigger == y.isTrigger &&
               SamePose(x.pose, y.pose);
    });
}

}  // namespace sup::bullet

#include "engine/physics/TriggerPairs.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include "engine/physics/ColliderOwner.h"
#include "engine/physics/PoseBits.h"

namespace sup::bullet {
namespace {

// The broadphase's own bounds (enlarged while an object moves): a pair is found again exactly
// when these change and overlap, so a pair whose bounds parted can be dropped.
bool LeavesOverlap(const btBroadphaseProxy* a, const btBroadphaseProxy* b) {
    const btDbvtNode* leafA = a ? static_cast<const btDbvtProxy*>(a)->leaf : nullptr;
    const btDbvtNode* leafB = b ? static_cast<const btDbvtProxy*>(b)->leaf : nullptr;
    return leafA && leafB && Intersect(leafA->volume, leafB->volume);
}

}  // namespace

bool TriggerPairs::needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                           btBroadphaseProxy* proxy1) const {
    auto* object0 = static_cast<btCollisionObject*>(proxy0->m_clientObject);
    auto* object1 = static_cast<btCollisionObject*>(proxy1->m_clientObject);
    const ColliderOwner* owner0 = ColliderOwner::Of(object0);
    const ColliderOwner* owner1 = ColliderOwner::Of(object1);
    if (owner0 && owner1 && owner0->isTrigger != owner1->isTrigger &&
        // The proxies, not the objects: a new object gets its handle after this call.
        LeavesOverlap(proxy0, proxy1)) {
        const Key key = owner0->isTrigger ? Key{object0, object1} : Key{object1, object0};
        pairs_.try_emplace(key);
    }
    if (owner0 && owner1 && owner0->kind == ColliderKind::Body &&
        owner1->kind == ColliderKind::Body && !owner0->isTrigger && !owner1->isTrigger) {
        if (!LayersCollide(owner0->layer, owner1->layer)) return false;
        // Neither can be pushed, so their contacts would be worked out for nothing.
        if (object0->isStaticOrKinematicObject() && object1->isStaticOrKinematicObject()) return false;
    }
    // Bullet's default answer.
    return (proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) != 0 &&
           (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) != 0;
}

void TriggerPairs::SetLayersCollide(std::uint32_t a, std::uint32_t b, bool collide) {
    const auto set = [&](std::uint32_t layer, std::uint32_t with) {
        collides_[layer] = collide ? collides_[layer] | physics_layers::Bit(with)
                                   : collides_[layer] & ~physics_layers::Bit(with);
    };
    set(a, b);
    set(b, a);
}

bool TriggerPairs::LayersCollide(std::uint32_t a, std::uint32_t b) const {
    if (a >= physics_layers::kCount || b >= physics_layers::kCount) return true;
    return (collides_[a] & physics_layers::Bit(b)) != 0;
}

void TriggerPairs::Forget(const btCollisionObject& object) {
    std::erase_if(pairs_, [&](const auto& entry) {
        return entry.first.trigger == &object || entry.first.other == &object;
    });
}

bool TriggerPairs::BoundsOverlap(const btCollisionObject& a, const btCollisionObject& b) {
    return LeavesOverlap(a.getBroadphaseHandle(), b.getBroadphaseHandle());
}

}  // namespace sup::bullet

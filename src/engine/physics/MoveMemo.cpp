#include "engine/physics/MoveMemo.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletCharacter.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/ColliderOwner.h"
#include "engine/physics/PoseBits.h"

namespace sup::bullet {
namespace {

// Beyond the move, the step and the skin: room for the contact thresholds and the probe under
// a step's edge.
constexpr float kCushion = 0.25f;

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

std::vector<MoveMemo::Seen> MoveMemo::Around(btCollisionWorld& world,
                                            const BulletCharacter& character, Vec3 centre,
                                            Vec3 motion) {
    btTransform at;
    at.setIdentity();
    at.setOrigin(ToBt(centre));
    btVector3 aabbMin, aabbMax;
    character.Capsule().getAabb(at, aabbMin, aabbMax);
    const CharacterDesc& desc = character.Desc();
    const float reach = std::abs(motion.x) + std::abs(motion.y) + std::abs(motion.z) +
                        std::max(desc.stepOffset, 0.0f) + std::max(desc.skinWidth, 1e-4f) +
                        kCushion;
    const btVector3 grow(reach, reach, reach);
    Collect near(&character.Object());
    world.getBroadphase()->aabbTest(aabbMin - grow, aabbMax + grow, near);

    std::vector<Seen> seen;
    seen.reserve(near.objects.size());
    for (const btCollisionObject* object : near.objects) {
        const btBroadphaseProxy* proxy = object->getBroadphaseHandle();
        const ColliderOwner* owner = ColliderOwner::Of(object);
        seen.push_back({object, proxy, object->getCollisionShape(),
                        proxy ? proxy->m_collisionFilterGroup : 0,
                        proxy ? proxy->m_collisionFilterMask : 0, object->getCollisionFlags(),
                        owner ? owner->layer : 0, owner && owner->isTrigger,
                        object->getWorldTransform()});
    }
    // The broadphase tree reshapes itself as it goes; the set is what counts.
    std::sort(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) {
        return std::less<const btCollisionObject*>{}(a.object, b.object);
    });
    return seen;
}

bool MoveMemo::Same(const std::vector<Seen>& a, const std::vector<Seen>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Seen& x, const Seen& y) {
        return x.object == y.object && x.proxy == y.proxy && x.shape == y.shape &&
               x.group == y.group && x.mask == y.mask && x.flags == y.flags &&
               x.layer == y.layer && x.isTrigger == y.isTrigger && SamePose(x.pose, y.pose);
    });
}

std::optional<CharacterMoveResult> MoveMemo::Recall(btCollisionWorld& world,
                                                    const BulletCharacter& character,
                                                    Vec3 centre, Vec3 motion) const {
    if (!valid_ || !SameBits(centre, centre_) || !SameBits(motion, motion_)) return std::nullopt;
    if (!Same(Around(world, character, centre, motion), around_)) return std::nullopt;
    return result_;
}

void MoveMemo::Remember(btCollisionWorld& world, const BulletCharacter& character, Vec3 centre,
                        Vec3 motion, const CharacterMoveResult& result) {
    valid_ = true;
    centre_ = centre;
    motion_ = motion;
    result_ = result;
    around_ = Around(world, character, centre, motion);
}

}  // namespace sup::bullet

#pragma once
// The trigger pairs the broadphase finds. Installed as the pair cache's filter, it sees every
// pair of overlapping bounds the broadphase reports when an object is added or its bounds move;
// it answers as Bullet's own filter would (triggers make no simulation pairs, so the dynamics
// are untouched) and keeps each trigger and non-trigger pair until their bounds part. Each pair
// remembers whether the two touched at the poses they were last tested in, so resting products
// and walls inside a trigger cost nothing per step.

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/PoseBits.h"
#include "platform/physics/PhysicsLayers.h"

namespace sup::bullet {

class TriggerPairs final : public btOverlapFilterCallback {
  public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                 btBroadphaseProxy* proxy1) const override;

    // For every pair whose bounds still overlap: test(trigger, other) when either moved since
    // its last test, then report(trigger, other) if the two touch. Parted pairs are dropped.
    template <typename Test, typename Report>
    void ForEachTouching(Test&& test, Report&& report);

    // Drops every pair the object is in; call before it leaves the broadphase.
    void Forget(const btCollisionObject& object);

    std::size_t Size() const { return pairs_.size(); }

    // Which layers' bodies collide; pairs of bodies on layers that do not never reach the
    // simulation.
    void SetLayersCollide(std::uint32_t a, std::uint32_t b, bool collide);
    bool LayersCollide(std::uint32_t a, std::uint32_t b) const;

  private:
    struct Key {
        btCollisionObject* trigger;
        btCollisionObject* other;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            const std::size_t a = std::hash<const void*>{}(k.trigger);
            return a ^ (std::hash<const void*>{}(k.other) + 0x9e3779b97f4a7c15ull + (a << 6) + (a >> 2));
        }
    };
    struct Memo {
        btTransform triggerPose;
        btTransform otherPose;
        bool tested = false;
        bool touching = false;
    };
    static bool BoundsOverlap(const btCollisionObject& a, const btCollisionObject& b);

    std::array<std::uint32_t, physics_layers::kCount> collides_ = MakeAllCollide();
    static std::array<std::uint32_t, physics_layers::kCount> MakeAllCollide() {
        std::array<std::uint32_t, physics_layers::kCount> all{};
        all.fill(physics_layers::kAll);
        return all;
    }
    // Filled from the broadphase's callbacks, which Bullet makes through a const interface.
    mutable std::unordered_map<Key, Memo, KeyHash> pairs_;
};

template <typename Test, typename Report>
void TriggerPairs::ForEachTouching(Test&& test, Report&& report) {
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        btCollisionObject& trigger = *it->first.trigger;
        btCollisionObject& other = *it->first.other;
        if (!BoundsOverlap(trigger, other)) {
            it = pairs_.erase(it);
            continue;
        }
        Memo& memo = it->second;
        if (!memo.tested || !SamePose(memo.triggerPose, trigger.getWorldTransform()) ||
            !SamePose(memo.otherPose, other.getWorldTransform())) {
            memo.triggerPose = trigger.getWorldTransform();
            memo.otherPose = other.getWorldTransform();
            memo.tested = true;
            memo.touching = test(trigger, other);
        }
        if (memo.touching) report(trigger, other);
        ++it;
    }
}

}  // namespace sup::bullet

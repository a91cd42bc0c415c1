#pragma once
// Remembers, for each trigger and object near it, whether the two touched at the poses they were
// last tested in. A pair whose objects both stayed put keeps its answer without a new
// narrowphase test, so resting products and walls inside a trigger cost nothing per step.

#include <cstddef>
#include <functional>
#include <unordered_map>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace sup::bullet {

class TouchMemo {
  public:
    using Test = std::function<bool()>;

    // The remembered answer while both poses are bit for bit the tested ones, else test()'s.
    bool Touching(const btCollisionObject& trigger, const btCollisionObject& other, const Test& test);
    // Drops the pairs not asked about since the last call.
    void Sweep();
    // Drops every pair the object is in: it left the simulation or changed what it is.
    void Forget(const btCollisionObject& object);

    std::size_t Size() const { return pairs_.size(); }

  private:
    struct Key {
        const btCollisionObject* trigger;
        const btCollisionObject* other;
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
        bool touching = false;
        bool asked = false;
    };
    std::unordered_map<Key, Memo, KeyHash> pairs_;
};

}  // namespace sup::bullet

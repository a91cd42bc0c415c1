/*
 * Answers whether a trigger and another object touch, running the caller's test only for a new
 * pair or a changed pose. Touching also marks the pair as asked about, and Sweep uses that mark to
 * drop pairs nobody needs any more. Forget removes an object's pairs at once, since they are keyed
 * by its address.
 */
#include "engine/physics/TouchMemo.h"

#include <bit>
#include <cstdint>
#include <type_traits>

namespace sup::bullet {
namespace {

bool SameBits(btScalar a, btScalar b) {
    // Bits, not values: -0 and 0 may steer a narrowphase test apart.
    using Bits = std::conditional_t<sizeof(btScalar) == 8, std::uint64_t, std::uint32_t>;
    return std::bit_cast<Bits>(a) == std::bit_cast<Bits>(b);
}

bool SamePose(const btTransform& a, const btTransform& b) {
    for (int r = 0; r < 3; ++r) {
        if (!SameBits(a.getOrigin()[r], b.getOrigin()[r])) return false;
        for (int c = 0; c < 3; ++c)
            if (!SameBits(a.getBasis()[r][c], b.getBasis()[r][c])) return false;
    }
    return true;
}

}  // namespace

bool TouchMemo::Touching(const btCollisionObject& trigger, const btCollisionObject& other,
                         const Test& test) {
    // A fresh entry has no tested poses yet, so added must be checked before they are compared.
    auto [it, added] = pairs_.try_emplace(Key{&trigger, &other});
    // The reference survives a rehash but not an erase, so test() must not remove this pair.
    Memo& memo = it->second;
    // Set on the remembered path too, or a resting pair would be swept away.
    memo.asked = true;
    if (!added && SamePose(memo.triggerPose, trigger.getWorldTransform()) &&
        SamePose(memo.otherPose, other.getWorldTransform()))
        return memo.touching;
    memo.triggerPose = trigger.getWorldTransform();
    memo.otherPose = other.getWorldTransform();
    memo.touching = test();
    return memo.touching;
}

void TouchMemo::Sweep() {
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (!it->second.asked) {
            it = pairs_.erase(it);
            continue;
        }
        // Cleared for the next round: a pair asked about before this Sweep but not before the next
        // is erased by that one.
        it->second.asked = false;
        ++it;
    }
}

void TouchMemo::Forget(const btCollisionObject& object) {
    std::erase_if(pairs_, [&](const auto& entry) {
        return entry.first.trigger == &object || entry.first.other == &object;
    });
}

}  // namespace sup::bullet

#pragma once
// Bit-for-bit comparisons of Bullet values, for answers kept while their inputs stay the same.

#include <bit>
#include <cstdint>
#include <type_traits>

#include <LinearMath/btTransform.h>

#include "platform/core/Math.h"

namespace sup::bullet {

// Bits, not values: -0 and 0 may steer a narrowphase test apart.
inline bool SameBits(btScalar a, btScalar b) {
    using Bits = std::conditional_t<sizeof(btScalar) == 8, std::uint64_t, std::uint32_t>;
    return std::bit_cast<Bits>(a) == std::bit_cast<Bits>(b);
}

inline bool SameBits(Vec3 a, Vec3 b) {
    return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
           std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
           std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z);
}

inline bool SamePose(const btTransform& a, const btTransform& b) {
    for (int r = 0; r < 3; ++r) {
        if (!SameBits(a.getOrigin()[r], b.getOrigin()[r])) return false;
        for (int c = 0; c < 3; ++c)
            if (!SameBits(a.getBasis()[r][c], b.getBasis()[r][c])) return false;
    }
    return true;
}

}  // namespace sup::bullet

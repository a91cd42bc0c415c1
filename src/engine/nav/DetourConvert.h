#pragma once
// Conversions between the game's vectors and the float triples Recast and Detour use. Both
// are right-handed with y up, so no axis changes.

#include <array>
#include <cmath>

#include "platform/core/Math.h"

namespace sup::nav {

using Float3 = std::array<float, 3>;

inline Float3 ToDetour(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromDetour(const float* p) {
    return {p[0], p[1], p[2]};
}

inline bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace sup::nav

#pragma once
// The cubic Bezier point of four control points, as the products' arcs and the route drawing use it.

#include "platform/core/Math.h"

namespace sup {

inline Vec3 CubicBezier(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

}  // namespace sup

/*
 * Holds the plain rectangle arithmetic of the UI: from size and pivot to a local rectangle, from
 * there to world corners, and from those to screen bounds.
 */
#include "UiGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace sup {

Rect LocalRectOf(Vec2 size, Vec2 pivot) {
    // A size of (200, 100) with pivot (0.5, 0) starts at x = -100, y = 0.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

std::array<Vec2, 4> CornersOf(const Rect& r, const Mat4& toWorld) {
    const Vec2 local[4] = {
        {r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    std::array<Vec2, 4> out;
    for (int i = 0; i < 4; ++i) {
        const Vec3 w = toWorld.TransformPoint({local[i].x, local[i].y, 0});
        out[i] = {w.x, w.y};
    }
    return out;
}

Rect ScreenBoundsOf(const std::array<Vec2, 4>& corners, float screenHeight) {
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    // The highest world y becomes the top edge: 100 to 300 on a screen 1080 high gives y = 780 and
    // height 200.
    return {minX, screenHeight - maxY, maxX - minX, maxY - minY};
}

Vec3 ParentToLocal(const Transform& transform, Vec3 inParent) {
    const Vec3 unrotated =
        transform.localRotation().Inverse() * (inParent - transform.localPosition());
    const Vec3 s = transform.localScale();
    // Position, rotation and scale are undone in that order. An axis scaled to almost nothing
    // gives 0 instead of an infinite coordinate.
    auto safeDiv = [](float v, float d) { return std::fabs(d) > 1e-9f ? v / d : 0.0f; };
    return {safeDiv(unrotated.x, s.x), safeDiv(unrotated.y, s.y), safeDiv(unrotated.z, s.z)};
}

}  // namespace sup

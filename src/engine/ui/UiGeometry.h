#pragma once
// Rectangle maths shared by RectTransform's own queries and the top-down UI pass, so a rectangle
// worked out either way is the same to the last bit. Engine-internal.

#include <array>

#include "platform/core/Math.h"

namespace sup {

class Transform;

// The rectangle around the pivot in an element's own space: x, y is its lower-left corner.
Rect LocalRectOf(Vec2 size, Vec2 pivot);
// Corners in world space: lower-left, upper-left, upper-right, lower-right.
std::array<Vec2, 4> CornersOf(const Rect& local, const Mat4& toWorld);
// Bounding box of world corners in screen pixels, origin top-left, y down.
Rect ScreenBoundsOf(const std::array<Vec2, 4>& corners, float screenHeight);
// One level of Transform::InverseTransformPoint: a point in the parent's space in this
// transform's own space.
Vec3 ParentToLocal(const Transform& transform, Vec3 inParent);

}  // namespace sup

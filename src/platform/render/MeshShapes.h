#pragma once
// Procedural low-poly shapes, centred on the origin, in one colour. Store furniture, products,
// carts and people are built by merging these (see MeshMerger).
//
// Sizes are full extents in metres; `segments` is the number of sides around the y axis.

#include "platform/core/Math.h"
#include "platform/render/MeshData.h"

namespace sup::shapes {

MeshData Box(Vec3 size, Color color = Color::White());
// A box whose edges are bevelled with the given radius (clamped to half the smallest side).
MeshData RoundedBox(Vec3 size, float radius, int segments = 3, Color color = Color::White());
// Upright, from y = -height/2 to +height/2, with caps.
MeshData Cylinder(float radius, float height, int segments = 12, Color color = Color::White());
// Upright, base at y = -height/2, tip at +height/2.
MeshData Cone(float radius, float height, int segments = 12, Color color = Color::White());
MeshData Sphere(float radius, int rings = 8, int segments = 12, Color color = Color::White());
// Upright; height is the full length including both half-sphere ends.
MeshData Capsule(float radius, float height, int rings = 4, int segments = 12,
                 Color color = Color::White());
// Horizontal, facing +y, width along x and depth along z.
MeshData Plane(float width, float depth, Color color = Color::White());

}  // namespace sup::shapes

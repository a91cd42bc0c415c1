/*
 * Builds basic solids and a flat rectangle as plain vertex data centred on the origin, with y as
 * the axis of the round ones. A shape function fills a local MeshBuilder with vertices, normals
 * and faces, then ends with Take, which hands over the MeshData. Round shapes place their points
 * through Ring, and share Cap for flat ends and SphereBand for curved ones. Nothing is kept
 * between calls. Segment and ring counts that are too low are raised before use, so the helpers
 * rely on their callers for that.
 */
#include "platform/render/MeshShapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/MeshBuilder.h"

namespace sup::shapes {
namespace {

constexpr float kTau = 2.0f * maths::Pi;

// Angle 0 lies on +x and a quarter turn on +z. With radius and y taken as the cosine and sine of
// one latitude the result is a unit vector, which is how SphereBand gets its normals.
Vec3 Ring(float angle, float radius, float y) {
    return {std::cos(angle) * radius, y, std::sin(angle) * radius};
}

// A disc at height y facing `normal` (up or down), as a fan around its centre.
// A flat disc fanned from one rim point: two triangles fewer than round a centre point, and
// each triangle costs a software rasteriser's calling thread its set-up.
void Cap(MeshBuilder& b, float radius, float y, int segments, Vec3 normal) {
    std::vector<std::uint32_t> rim;
    // The rim stops short of the full turn because the fan needs no repeated first point. kTau * i
    // comes first to keep the division in float; i / segments alone would be an integer division
    // giving 0.
    for (int i = 0; i < segments; ++i)
        rim.push_back(b.Vertex(Ring(kTau * i / segments, radius, y), normal));
    // Six segments give four triangles, all from rim[0]. Fewer than three would give none, so
    // callers raise the count first.
    for (int i = 1; i + 1 < segments; ++i) b.Triangle(rim[0], rim[i], rim[i + 1], normal);
}

// Rings of a sphere of `radius` from latitude `from` to `to` (radians, -pi/2 south pole),
// shifted up by `lift`; smooth normals.
void SphereBand(MeshBuilder& b, float radius, float from, float to, int rings, int segments,
                float lift) {
    std::vector<std::uint32_t> previous;
    for (int r = 0; r <= rings; ++r) {
        const float lat = from + (to - from) * r / rings;
        const float y = std::sin(lat), c = std::cos(lat);
        std::vector<std::uint32_t> row;
        // One column more than there are segments: the last lands on the first again, so the quads
        // close the ring without wrapping an index.
        for (int s = 0; s <= segments; ++s) {
            const Vec3 n = Ring(kTau * s / segments, c, y);
            row.push_back(b.Vertex(n * radius + Vec3{0, lift, 0}, n));
        }
        // The first row has nothing below it to join. At a pole the cosine is about 0, so that
        // whole row falls on one point and its quads narrow to triangles.
        if (!previous.empty())
            for (int s = 0; s < segments; ++s)
                b.Quad(previous[s], previous[s + 1], row[s + 1], row[s]);
        previous = std::move(row);
    }
}

int AtLeast(int v, int lo) {
    return std::max(v, lo);
}

}  // namespace

// Takes each axis in turn as the face normal, with the next two in cyclic order spanning the face.
// For size (2, 4, 6) the x faces sit at x = 1 and -1, reaching 2 along y and 3 along z from their
// centre. The corner order is the same for both signs, so only n tells the builder which way a
// face looks.
MeshData Box(Vec3 size, Color color) {
    MeshBuilder b(color);
    const Vec3 h = size * 0.5f;
    const Vec3 axes[3] = {Vec3::Right(), Vec3::Up(), Vec3::Forward()};
    const float half[3] = {h.x, h.y, h.z};
    for (int a = 0; a < 3; ++a) {
        const Vec3 u = axes[(a + 1) % 3] * half[(a + 1) % 3];
        const Vec3 v = axes[(a + 2) % 3] * half[(a + 2) % 3];
        for (float sign : {1.0f, -1.0f}) {
            const Vec3 n = axes[a] * sign;
            const Vec3 c = n * half[a];
            b.FlatQuad(c - u - v, c + u - v, c + u + v, c - u + v, n);
        }
    }
    return b.Take();
}

MeshData RoundedBox(Vec3 size, float radius, int segments, Color color) {
    const Vec3 h = size * 0.5f;
    // The radius can't exceed the smallest half extent, or the inner box would have negative size.
    // A radius of about zero goes to Box, as the normals below need a distance to normalise.
    const float r = maths::Clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
    if (r <= 1e-5f) return Box(size, color);
    segments = AtLeast(segments, 1);
    const Vec3 inner{h.x - r, h.y - r, h.z - r};
    // Each face is a grid over the box surface; every grid point is pushed onto the rounded
    // surface (the inner box grown by r), which bends the outer rows round the edges.
    auto coords = [&](float half) {
        // Grid lines gather in the two rounded margins, with one wide strip between. Half 1, r
        // 0.25 and 2 segments give -1, -0.875, -0.75, 0.75, 0.875, 1.
        std::vector<float> c;
        for (int i = 0; i <= segments; ++i) c.push_back(-half + r * i / segments);
        for (int i = 0; i <= segments; ++i) c.push_back(half - r + r * i / segments);
        return c;
    };
    const float half[3] = {h.x, h.y, h.z};
    MeshBuilder b(color);
    for (int a = 0; a < 3; ++a) {
        const int ua = (a + 1) % 3, va = (a + 2) % 3;
        const std::vector<float> us = coords(half[ua]), vs = coords(half[va]);
        for (float sign : {1.0f, -1.0f}) {
            std::vector<std::uint32_t> grid;
            for (float v : vs)
                for (float u : us) {
                    float p[3];
                    p[a] = sign * half[a];
                    p[ua] = u;
                    p[va] = v;
                    const Vec3 surface{p[0], p[1], p[2]};
                    // The nearest point of the inner box. On the face's own axis it is r away from
                    // the surface point, so the difference is never zero. With half 1 and r 0.25,
                    // corner (1, 1, 1) has core (0.75, 0.75, 0.75) and moves to about 0.894 on
                    // each axis. Neighbouring faces compute the same points along a shared edge,
                    // so they meet without a gap though each has its own vertices.
                    const Vec3 core{maths::Clamp(p[0], -inner.x, inner.x),
                                    maths::Clamp(p[1], -inner.y, inner.y),
                                    maths::Clamp(p[2], -inner.z, inner.z)};
                    const Vec3 n = (surface - core).Normalized();
                    grid.push_back(b.Vertex(core + n * r, n));
                }
            // The grid is stored row by row, u running fastest, so point (i, j) is at j * w + i.
            const std::size_t w = us.size();
            for (std::size_t j = 0; j + 1 < vs.size(); ++j)
                for (std::size_t i = 0; i + 1 < w; ++i)
                    b.Quad(grid[j * w + i], grid[j * w + i + 1], grid[(j + 1) * w + i + 1],
                           grid[(j + 1) * w + i]);
        }
    }
    return b.Take();
}

// The wall has outward normals and the caps add their own rim vertices with vertical ones, which
// keeps the edge between them sharp.
MeshData Cylinder(float radius, float height, int segments, Color color) {
    segments = AtLeast(segments, 3);
    MeshBuilder b(color);
    const float y = height * 0.5f;
    std::vector<std::uint32_t> bottom, top;
    for (int i = 0; i <= segments; ++i) {
        const float a = kTau * i / segments;
        const Vec3 n = Ring(a, 1, 0);
        bottom.push_back(b.Vertex(Ring(a, radius, -y), n));
        top.push_back(b.Vertex(Ring(a, radius, y), n));
    }
    for (int i = 0; i < segments; ++i) b.Quad(bottom[i], bottom[i + 1], top[i + 1], top[i]);
    Cap(b, radius, y, segments, Vec3::Up());
    Cap(b, radius, -y, segments, -Vec3::Up());
    return b.Take();
}

MeshData Cone(float radius, float height, int segments, Color color) {
    segments = AtLeast(segments, 3);
    MeshBuilder b(color);
    const float y = height * 0.5f;
    // The normal's rise per unit outward, making it perpendicular to the side. Radius 1 and height
    // 2 give 0.5: the side runs (-1, 2), and -1 * 1 + 2 * 0.5 = 0. The floor on height avoids
    // dividing by zero.
    const float slope = radius / std::max(height, 1e-6f);
    for (int i = 0; i < segments; ++i) {
        const float a0 = kTau * i / segments, a1 = kTau * (i + 1) / segments;
        const float am = (a0 + a1) * 0.5f;
        const auto normal = [&](float a) { return Ring(a, 1, slope).Normalized(); };
        const std::uint32_t p0 = b.Vertex(Ring(a0, radius, -y), normal(a0));
        const std::uint32_t p1 = b.Vertex(Ring(a1, radius, -y), normal(a1));
        // Each segment gets its own tip, since one shared apex could hold only one normal; it uses
        // the direction midway between its two base points.
        const std::uint32_t tip = b.Vertex({0, y, 0}, normal(am));
        b.Triangle(p0, p1, tip, normal(am));
    }
    Cap(b, radius, -y, segments, -Vec3::Up());
    return b.Take();
}

MeshData Sphere(float radius, int rings, int segments, Color color) {
    MeshBuilder b(color);
    SphereBand(b, radius, -maths::Pi / 2, maths::Pi / 2, AtLeast(rings, 2), AtLeast(segments, 3),
               0);
    return b.Take();
}

MeshData Capsule(float radius, float height, int rings, int segments, Color color) {
    segments = AtLeast(segments, 3);
    rings = AtLeast(rings, 1);
    // Half the length of the straight part, and so the height of each hemisphere's centre. Radius
    // 0.5 and height 3 give 1, putting the poles at 1.5 and -1.5. A height up to twice the radius
    // gives 0: the halves meet as a full sphere, which is then taller than a smaller height asked
    // for.
    const float straight = std::max(height - 2 * radius, 0.0f) * 0.5f;
    MeshBuilder b(color);
    // Each hemisphere gets the full ring count. Its normals are level at the equator, matching the
    // tube's, so the shading runs on smoothly across the joint.
    SphereBand(b, radius, -maths::Pi / 2, 0, rings, segments, -straight);
    SphereBand(b, radius, 0, maths::Pi / 2, rings, segments, straight);
    if (straight > 0) {
        std::vector<std::uint32_t> low, high;
        for (int i = 0; i <= segments; ++i) {
            const float a = kTau * i / segments;
            const Vec3 n = Ring(a, 1, 0);
            low.push_back(b.Vertex(Ring(a, radius, -straight), n));
            high.push_back(b.Vertex(Ring(a, radius, straight), n));
        }
        for (int i = 0; i < segments; ++i) b.Quad(low[i], low[i + 1], high[i + 1], high[i]);
    }
    return b.Take();
}

// One quad at y = 0 with an upward normal; there is no face for the underside.
MeshData Plane(float width, float depth, Color color) {
    MeshBuilder b(color);
    const float x = width * 0.5f, z = depth * 0.5f;
    b.FlatQuad({-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}, Vec3::Up());
    return b.Take();
}

}  // namespace sup::shapes

// Procedural shapes and merging: valid meshes, outward winding, transforms and colours.

#include <gtest/gtest.h>

#include <functional>

#include "platform/render/MeshMerger.h"
#include "platform/render/MeshShapes.h"

namespace sup {
namespace {

// For a convex shape around the origin every triangle must face away from the centre, and
// its normals must agree with its winding.
void ExpectConvexAndOutward(const MeshData& m, const std::string& name) {
    // Checked first because the loop uses the indices without any range check of its own. A failed
    // ASSERT leaves only this helper, and the calling test carries on.
    ASSERT_EQ(m.Problem(), "") << name;
    ASSERT_GT(m.triangleCount(), 0u) << name;
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        const Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                   c = m.positions[m.indices[t + 2]];
        // The order of the corners decides which way this vector points. For (0,0,1), (1,0,1),
        // (0,1,1) it is (0,0,1), and its dot product with the centroid is 1, so that triangle
        // faces outward.
        const Vec3 face = Cross(b - a, c - a);
        const Vec3 centroid = (a + b + c) / 3.0f;
        // The strict comparison also rejects a triangle without area, whose cross product is zero.
        ASSERT_GT(Dot(face, centroid), 0) << name << " triangle " << t / 3 << " faces inward";
        // The sum points the same way as the average of the three normals, and only the sign is
        // needed, so it isn't normalised.
        const Vec3 n =
            m.normals[m.indices[t]] + m.normals[m.indices[t + 1]] + m.normals[m.indices[t + 2]];
        ASSERT_GT(Dot(face, n), 0)
            << name << " triangle " << t / 3 << " disagrees with its normals";
    }
}

// Size of the axis-aligned box around all positions. The start values lie far outside any shape
// used here; an empty mesh would give -2e9 on each axis, so check the mesh before calling this.
Vec3 Extent(const MeshData& m) {
    Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const Vec3& p : m.positions) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    return hi - lo;
}

TEST(MeshShapesTest, EveryShapeIsValidOutwardAndOfItsSize) {
    struct Case {
        std::string name;
        MeshData mesh;
        Vec3 size;
    };
    // The sizes are full extents: a radius of 0.5 gives 1 across, the rounding of the box adds
    // nothing to it, and the capsule's 1.8 is its whole height with both caps.
    const Case cases[] = {
        {"box", shapes::Box({1, 2, 3}), {1, 2, 3}},
        {"rounded box", shapes::RoundedBox({1, 2, 3}, 0.2f, 3), {1, 2, 3}},
        {"cylinder", shapes::Cylinder(0.5f, 2, 16), {1, 2, 1}},
        {"cone", shapes::Cone(0.5f, 1, 16), {1, 1, 1}},
        {"sphere", shapes::Sphere(1, 8, 16), {2, 2, 2}},
        {"capsule", shapes::Capsule(0.3f, 1.8f, 4, 12), {0.6f, 1.8f, 0.6f}},
    };
    for (const Case& c : cases) {
        ExpectConvexAndOutward(c.mesh, c.name);
        const Vec3 e = Extent(c.mesh);
        EXPECT_NEAR(e.x, c.size.x, 0.02f) << c.name;
        EXPECT_NEAR(e.y, c.size.y, 0.02f) << c.name;
        EXPECT_NEAR(e.z, c.size.z, 0.02f) << c.name;
    }
}

TEST(MeshShapesTest, PlaneFacesUp) {
    const MeshData p = shapes::Plane(2, 4, Color::Red());
    ASSERT_EQ(p.Problem(), "");
    ASSERT_EQ(p.triangleCount(), 2u);
    for (std::size_t t = 0; t < p.indices.size(); t += 3) {
        const Vec3 a = p.positions[p.indices[t]];
        // The y part of the cross product is positive when the corners wind so that the triangle
        // faces up.
        EXPECT_GT(Cross(p.positions[p.indices[t + 1]] - a, p.positions[p.indices[t + 2]] - a).y, 0);
    }
    EXPECT_EQ(p.colors[0], Color::Red());
}

// Each broken mesh starts from a fresh box and has a single fault, so the message can be about
// nothing else. A box has 4 vertices on each of 6 faces, 24 in all, and 6 * 2 * 3 = 36 indices,
// which leaves 35 after one is removed.
TEST(MeshShapesTest, ProblemNamesWhatIsWrong) {
    MeshData m = shapes::Box({1, 1, 1});
    EXPECT_EQ(m.Problem(), "");
    m.normals.pop_back();
    EXPECT_EQ(m.Problem(), "mesh has 23 normals for 24 vertices");
    m = shapes::Box({1, 1, 1});
    m.indices.pop_back();
    EXPECT_EQ(m.Problem(), "mesh index count 35 is not a multiple of 3");
    m = shapes::Box({1, 1, 1});
    m.blendTargetPositions.resize(3);
    EXPECT_EQ(m.Problem(), "mesh has 3 blend-shape positions for 24 vertices");
    EXPECT_EQ(MeshData{}.Problem(), "mesh has no vertices");
}

TEST(MeshMergerTest, MergesPartsWithTheirTransformAndColour) {
    MeshMerger merger;
    // White vertices let the merged colours be compared directly with the colours given for the
    // parts.
    const MeshData box = shapes::Box({1, 1, 1}, Color::White());
    merger.Add(box, {0, 0, 0}, Quat::Identity(), Vec3::One(), Color::Red());
    merger.Add(box, {5, 0, 0}, Quat::AngleAxis(90, Vec3::Up()), {2, 1, 1}, Color{0, 0, 1, 1});
    EXPECT_EQ(merger.partCount(), 2u);
    const MeshData m = merger.Build();
    ASSERT_EQ(m.Problem(), "");
    EXPECT_EQ(m.vertexCount(), 2 * box.vertexCount());
    EXPECT_EQ(m.triangleCount(), 2 * box.triangleCount());
    // Parts are appended in the order they were added, so the first colour belongs to the first
    // box and the last to the second.
    EXPECT_EQ(m.colors.front(), Color::Red());
    EXPECT_EQ(m.colors.back(), (Color{0, 0, 1, 1}));
    // The second box is 2 long in x before the quarter turn, so 2 long in z after it.
    float minZ = 1e9f, maxZ = -1e9f;
    // Skips the vertices of the first box. After the turn the second one is 1 wide in x, so its
    // vertices lie within 0.5 of x = 5.
    for (std::size_t i = box.vertexCount(); i < m.vertexCount(); ++i) {
        EXPECT_NEAR(m.positions[i].x, 5, 0.51f);
        minZ = std::min(minZ, m.positions[i].z);
        maxZ = std::max(maxZ, m.positions[i].z);
    }
    EXPECT_NEAR(maxZ - minZ, 2, 1e-4f);
    EXPECT_EQ(merger.partCount(), 0u) << "Build starts over";
}

TEST(MeshMergerTest, TextureCoordinatesSurviveInAnyOrderOfParts) {
    MeshData label = shapes::Plane(1, 1);
    label.uvs.assign(label.positions.size(), Vec2{0.25f, 0.75f});
    const MeshData plain = shapes::Box({1, 1, 1});
    // Both orders are needed: a plain part before the first labelled one has to get coordinates
    // afterwards, and one that follows it has to get them as it is added. If either were left out,
    // the uv count would not match the positions.
    for (const bool labelFirst : {true, false}) {
        MeshMerger merger;
        if (labelFirst) merger.Add(label).Add(plain).Add(label);
        else merger.Add(plain).Add(label).Add(label);
        const MeshData mesh = merger.Build();
        ASSERT_EQ(mesh.uvs.size(), mesh.positions.size()) << labelFirst;
        EXPECT_EQ(mesh.Problem(), "");
        // With the plain box in front, the first labelled vertex comes right after all of the
        // box's vertices.
        const std::size_t first = labelFirst ? 0 : plain.positions.size();
        EXPECT_EQ(mesh.uvs[first].x, 0.25f) << "the first labelled part keeps its uvs";
        EXPECT_EQ(mesh.uvs.back().y, 0.75f);
    }
    EXPECT_TRUE(MeshMerger().Add(plain).Build().uvs.empty()) << "no uvs without a labelled part";
}

TEST(MeshMergerTest, MirroredPartStillFacesOutward) {
    MeshMerger merger;
    // A scale of -1 on one axis mirrors the box and flips the winding of each triangle. Unless the
    // merge turns the corner order back, all of its faces would point inward.
    merger.Add(shapes::Box({1, 1, 1}), Vec3{}, Quat::Identity(), {-1, 1, 1});
    ExpectConvexAndOutward(merger.Build(), "mirrored box");
}

TEST(MeshMergerTest, PartsWithoutABlendShapeKeepTheirPlaceInTheTarget) {
    MeshData morph = shapes::Box({1, 1, 1});
    for (const Vec3& p : morph.positions) morph.blendTargetPositions.push_back(p * 2.0f);
    MeshMerger merger;
    // The sphere has no blend shape, and goes first so that the merge must also fill in targets
    // for vertices that precede the first real ones.
    merger.Add(shapes::Sphere(0.5f), Vec3{3, 0, 0});
    merger.Add(morph);
    const MeshData m = merger.Build();
    ASSERT_EQ(m.Problem(), "");
    ASSERT_TRUE(m.hasBlendShape());
    // The sphere's targets equal its own moved positions, so no blend weight can shift it, while
    // the box still goes to twice its size.
    EXPECT_EQ(m.blendTargetPositions.front(), m.positions.front());
    EXPECT_EQ(m.blendTargetPositions.back(), m.positions.back() * 2.0f);
}

}  // namespace
}  // namespace sup

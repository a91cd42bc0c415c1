/*
 * Checks how NavGeometry builds triangles, by reading back its vertices, indices and surfaces. The
 * two helpers turn a triangle's index triple into a normal and a centre, from which the tests
 * judge orientation without listing whole meshes. The turned shapes run once per angle, comparing
 * one known corner with a position worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/nav/NavGeometry.h"
#include "support/CaseName.h"

namespace sup {
namespace {

// The cross product of two edges makes the sign depend on the index order, so swapping two indices
// flips the normal.
Vec3 TriangleNormal(const NavGeometry& g, std::size_t t) {
    const Vec3 a = g.vertices[g.indices[t * 3]];
    const Vec3 b = g.vertices[g.indices[t * 3 + 1]];
    const Vec3 c = g.vertices[g.indices[t * 3 + 2]];
    return Cross(b - a, c - a).Normalized();
}

Vec3 TriangleCentre(const NavGeometry& g, std::size_t t) {
    return (g.vertices[g.indices[t * 3]] + g.vertices[g.indices[t * 3 + 1]] +
            g.vertices[g.indices[t * 3 + 2]]) /
           3.0f;
}

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct TurnCase {
    float degrees;
    Vec3 expectedCorner;  // where local (+hx, 0, +hz) ends up, centre at the origin
};

class TurnedShapes : public ::testing::TestWithParam<TurnCase> {};

// The normal's y is compared by magnitude, so the quad may be wound either way; levelness is what
// counts here.
TEST_P(TurnedShapes, QuadIsLevelAndTurnedAboutTheVertical) {
    NavGeometry g;
    g.AddQuad({0, 0.5f, 0}, {2, 1}, GetParam().degrees);
    ASSERT_EQ(g.vertices.size(), 4u);
    ASSERT_EQ(g.TriangleCount(), 2u);
    ASSERT_EQ(g.indices.size(), 6u);
    for (const Vec3& v : g.vertices) EXPECT_FLOAT_EQ(v.y, 0.5f);
    for (std::size_t t = 0; t < 2; ++t) {
        EXPECT_NEAR(std::fabs(TriangleNormal(g, t).y), 1.0f, 1e-5f);
        EXPECT_EQ(g.surfaces[t], NavSurface::Walkable);
    }
    // Corner order is (-,-), (-,+), (+,+), (+,-).
    ExpectNear(g.vertices[2], GetParam().expectedCorner + Vec3{0, 0.5f, 0});
}

TEST_P(TurnedShapes, BoxFacesPointOutwardAfterTurning) {
    NavGeometry g;
    const Vec3 centre{3, 1, -2};
    g.AddBox(centre, {2, 1, 1}, GetParam().degrees);
    ASSERT_EQ(g.vertices.size(), 8u);
    ASSERT_EQ(g.TriangleCount(), 12u);
    for (std::size_t t = 0; t < g.TriangleCount(); ++t) {
        // A box is convex, so the direction from its centre to a triangle's centre leaves through
        // that face. With half extents {2, 1, 1} the cosine to a correct normal is at least about
        // 0.8, while an inverted face gives a negative one.
        const Vec3 outward = (TriangleCentre(g, t) - centre).Normalized();
        EXPECT_GT(Dot(TriangleNormal(g, t), outward), 0.1f) << "triangle " << t;
        EXPECT_EQ(g.surfaces[t], NavSurface::Obstacle);
    }
    // Corner 7 is local (+x, +y, +z).
    ExpectNear(g.vertices[7], centre + GetParam().expectedCorner + Vec3{0, 1, 0});
}

// A positive angle takes +x towards -z: at 90 degrees local (2, 0, 1) lands on (1, 0, -2).
INSTANTIATE_TEST_SUITE_P(Angles, TurnedShapes,
                         ::testing::Values(TurnCase{0.0f, {2, 0, 1}}, TurnCase{90.0f, {1, 0, -2}},
                                           TurnCase{180.0f, {-2, 0, -1}},
                                           TurnCase{-90.0f, {-1, 0, 2}}),
                         [](const auto& info) {
                             return "Degrees" + test::CaseName(info.param.degrees);
                         });

TEST(NavGeometry, AppendOffsetsTheIndicesOfTheAddedPart) {
    NavGeometry floor;
    floor.AddQuad({0, 0, 0}, {1, 1}, 0.0f);
    NavGeometry shelf;
    shelf.AddBox({0, 1, 0}, {0.5f, 1, 0.5f}, 0.0f);
    floor.Append(shelf);
    ASSERT_EQ(floor.vertices.size(), 12u);
    ASSERT_EQ(floor.TriangleCount(), 14u);
    // The quad owns the first 6 indices and vertices 0 to 3, so the box's indices must start at 4.
    for (std::size_t i = 6; i < floor.indices.size(); ++i) EXPECT_GE(floor.indices[i], 4u);
    EXPECT_EQ(floor.surfaces.back(), NavSurface::Obstacle);
}

TEST(NavGeometry, CornerQuadKeepsTheGivenSurface) {
    NavGeometry g;
    g.AddQuad({0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, NavSurface::Obstacle);
    ASSERT_EQ(g.TriangleCount(), 2u);
    EXPECT_EQ(g.surfaces[0], NavSurface::Obstacle);
    EXPECT_EQ(g.indices, (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));
}

}  // namespace
}  // namespace sup

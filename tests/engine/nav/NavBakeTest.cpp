/*
 * Checks the baking of a walkable mesh from store geometry: which points end up on it, how bad
 * input is refused, and what happens to agents when it is replaced. The first tests probe the mesh
 * with SamplePosition, whose second argument limits how far away a hit may lie. The failure table
 * spoils copies of good inputs and bakes over a working world, so that a refused bake can be seen
 * to leave the old mesh and its agent in use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/nav/NavTestFixture.h"

namespace sup::test {
namespace {

using NavBake = NavStoreTest;

TEST_F(NavBake, FloorPointsSnapOntoTheMesh) {
    EXPECT_TRUE(world->HasNavMesh());
    // Two of the points lie 0.5 m above and 0.3 m below the floor; the hit must come back near
    // floor height, less than 5 cm off sideways.
    for (const Vec3 p : {Vec3{10, 0, 15}, Vec3{2, 0.5f, 3}, Vec3{18, -0.3f, 28}}) {
        const std::optional<Vec3> hit = world->SamplePosition(p, 1.0f);
        ASSERT_TRUE(hit.has_value()) << p.x << ", " << p.z;
        EXPECT_NEAR(hit->y, 0.0f, 0.15f);
        EXPECT_LT(PlanarDistance(*hit, p), 0.05f);
    }
}

TEST_F(NavBake, ObstaclesAreCutOutWithTheAgentRadiusAround) {
    const float radius = StoreBakeSettings().agentRadius;
    for (const ObstacleBox& box : store.obstacles) {
        if (box.name.find("wall") != std::string::npos) continue;
        SCOPED_TRACE(box.name);
        const Vec3 ground{box.centre.x, 0, box.centre.z};
        // A 0.3 m search from the middle of the box finds nothing, which shows the hole. The 3 m
        // search then gives the nearest floor, which must lie outside the box widened by the agent
        // radius less 15 cm.
        EXPECT_FALSE(world->SamplePosition(ground, 0.3f).has_value());
        const std::optional<Vec3> near = world->SamplePosition(ground, 3.0f);
        ASSERT_TRUE(near.has_value());
        // The clearance may come out a little short where the outline is simplified.
        EXPECT_FALSE(box.ContainsXZ(*near, radius - 0.15f));
    }
}

// The probe sits 2 m up and reaches 0.5 m, so the floor at height 0 is out of range and a hit
// could only be a raised surface.
TEST_F(NavBake, ShelfTopsAreNotFloor) {
    EXPECT_FALSE(world->SamplePosition({4, 2.0f, 19}, 0.5f).has_value());
}

TEST_F(NavBake, OutsideTheStoreIsOffTheMesh) {
    EXPECT_FALSE(world->SamplePosition({-5, 0, 15}, 1.0f).has_value());
    EXPECT_FALSE(world->SamplePosition({10, 0, 40}, 2.0f).has_value());
}

TEST_F(NavBake, SamplePositionRefusesABadDistance) {
    for (const float d : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_FALSE(world->SamplePosition({10, 0, 15}, d).has_value());
    }
    EXPECT_TRUE(logs.Contains("SamplePosition needs a finite position"));
}

// One fault in the geometry or the settings, with a part of the error text it must produce.
struct BadBake {
    const char* name;
    std::function<void(NavGeometry&, NavBakeSettings&)> spoil;
    const char* message;
};

class NavBadBake : public ::testing::TestWithParam<BadBake> {};

TEST_P(NavBadBake, FailsWithAClearErrorAndKeepsThePreviousMesh) {
    const auto world = CreateDetourNavigationWorld();
    TestStore store = MakeTestStore();
    ASSERT_TRUE(world->Bake(store.geometry, StoreBakeSettings()));
    const AgentId walker = world->AddAgent(store.spawn, Walker());
    ASSERT_TRUE(walker.IsValid());

    NavGeometry geometry = store.geometry;
    NavBakeSettings settings = StoreBakeSettings();
    GetParam().spoil(geometry, settings);
    // Starts after the good bake, so the captured lines come from the failing one.
    ScopedLogCapture logs;
    const Result<> baked = world->Bake(geometry, settings);
    EXPECT_FALSE(baked);
    // The reason must reach the caller through the result as well as the log.
    EXPECT_NE(baked.error.find(GetParam().message), std::string::npos) << baked.error;
    EXPECT_TRUE(logs.Contains("Navigation bake failed"));
    EXPECT_TRUE(logs.Contains(GetParam().message)) << "log lacks: " << GetParam().message;

    // Nothing was lost: the old mesh still carries the agent.
    EXPECT_TRUE(world->HasNavMesh());
    EXPECT_TRUE(world->IsAlive(walker));
    ASSERT_TRUE(world->SetDestination(walker, store.queue));
    world->Update(kFrame);
    EXPECT_TRUE(world->HasPath(walker));
}

// At namespace scope, so that the lambdas below can use it without a capture.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// The cases run from broken geometry to broken settings. A radius of 40 is refused for spanning
// too many cells, while 10.5 gets past that check and fails later: it takes 10.5 m off each side,
// which leaves nothing of a floor up to 21 m wide.
INSTANTIATE_TEST_SUITE_P(
    Inputs, NavBadBake,
    ::testing::Values(
        BadBake{"EmptyGeometry", [](NavGeometry& g, NavBakeSettings&) { g = {}; },
                "geometry is empty"},
        BadBake{"IndicesNotInThrees",
                [](NavGeometry& g, NavBakeSettings&) { g.indices.pop_back(); },
                "not a multiple of 3"},
        BadBake{"IndexPastTheEnd",
                [](NavGeometry& g, NavBakeSettings&) {
                    // With n vertices the last valid index is n - 1, so n itself is the smallest
                    // one out of range.
                    g.indices[4] = static_cast<std::uint32_t>(g.vertices.size());
                },
                "points past the last vertex"},
        BadBake{"SurfacesMissing", [](NavGeometry& g, NavBakeSettings&) { g.surfaces.pop_back(); },
                "surface count"},
        BadBake{"NaNVertex", [](NavGeometry& g, NavBakeSettings&) { g.vertices[2].y = kNaN; },
                "not a finite number"},
        BadBake{"OnlyObstacles",
                [](NavGeometry& g, NavBakeSettings&) {
                    // Replaces the store with a single obstacle box and no floor: the geometry is
                    // not empty, yet it offers nothing to walk on.
                    g = {};
                    g.AddBox({0, 1, 0}, {1, 1, 1}, 0.0f);
                },
                "no walkable triangle"},
        BadBake{"ZeroCellSize", [](NavGeometry&, NavBakeSettings& s) { s.cellSize = 0; },
                "cellSize"},
        BadBake{"NegativeCellHeight",
                [](NavGeometry&, NavBakeSettings& s) { s.cellHeight = -0.1f; }, "cellHeight"},
        BadBake{"NegativeRadius", [](NavGeometry&, NavBakeSettings& s) { s.agentRadius = -1; },
                "agentRadius"},
        BadBake{"ZeroHeight", [](NavGeometry&, NavBakeSettings& s) { s.agentHeight = 0; },
                "agentHeight"},
        BadBake{"NaNClimb", [](NavGeometry&, NavBakeSettings& s) { s.maxClimb = kNaN; },
                "maxClimb"},
        BadBake{"FlatSlope", [](NavGeometry&, NavBakeSettings& s) { s.maxSlopeDegrees = 0; },
                "maxSlopeDegrees"},
        BadBake{"VerticalSlope", [](NavGeometry&, NavBakeSettings& s) { s.maxSlopeDegrees = 90; },
                "maxSlopeDegrees"},
        BadBake{"HugeGrid", [](NavGeometry&, NavBakeSettings& s) { s.cellSize = 0.005f; },
                "too large"},
        BadBake{"RadiusTooManyCells",
                [](NavGeometry&, NavBakeSettings& s) { s.agentRadius = 40.0f; },
                "agentRadius is too large"},
        BadBake{"HeightTooManyCells",
                [](NavGeometry&, NavBakeSettings& s) { s.agentHeight = 40.0f; },
                "agentHeight is too large"},
        BadBake{"RadiusEatsTheFloor",
                [](NavGeometry&, NavBakeSettings& s) { s.agentRadius = 10.5f; },
                "no walkable area is left"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NavBakeFresh, FailedFirstBakeLeavesNoMesh) {
    const auto world = CreateDetourNavigationWorld();
    ScopedLogCapture logs;
    // With no earlier mesh to fall back on, the world stays without one, and AddAgent must name
    // that cause instead of reporting a bad position.
    EXPECT_FALSE(world->Bake({}, StoreBakeSettings()));
    EXPECT_FALSE(world->HasNavMesh());
    EXPECT_FALSE(world->AddAgent({0, 0, 0}, Walker()).IsValid());
    EXPECT_TRUE(logs.Contains("AddAgent called before a mesh was baked"));
    world->Update(kFrame);  // harmless without a mesh
}

// Handles and the enabled flag outlive a new bake but paths do not, so a walker needs a new
// destination afterwards. The 5 cm tolerance leaves room for being placed on the new mesh.
TEST_F(NavBake, RebakePutsAgentsBackWithoutTheirPaths) {
    const AgentId walker = Add(store.spawn);
    const AgentId parked = Add({10, 0, 10});
    ASSERT_TRUE(world->SetEnabled(parked, false));
    ASSERT_TRUE(world->SetDestination(walker, store.queue));
    Run(2.0f);
    const Vec3 before = world->Position(walker);

    ASSERT_TRUE(world->Bake(store.geometry, StoreBakeSettings()));
    EXPECT_TRUE(world->IsAlive(walker));
    EXPECT_TRUE(world->IsEnabled(walker));
    EXPECT_FALSE(world->IsEnabled(parked));
    EXPECT_FALSE(world->HasPath(walker));
    EXPECT_LT(PlanarDistance(world->Position(walker), before), 0.05f);
    EXPECT_TRUE(WalkTo(walker, store.queue));
}

}  // namespace
}  // namespace sup::test

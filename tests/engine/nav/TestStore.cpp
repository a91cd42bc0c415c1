/*
 * Builds the scenes that the navigation tests bake and walk in. Obstacles go through one helper
 * that adds the same box to the baked geometry and to the obstacle list, so a position can later
 * be checked against the boxes the mesh was built from. Floors go into the geometry alone.
 */
#include "engine/nav/TestStore.h"

#include <cmath>

namespace sup::test {
namespace {

void AddObstacle(TestStore& store, std::string name, Vec3 centre, Vec3 halfExtents,
                 float rotationY = 0.0f) {
    store.geometry.AddBox(centre, halfExtents, rotationY);
    store.obstacles.push_back({std::move(name), centre, halfExtents, rotationY});
}

}  // namespace

bool ObstacleBox::ContainsXZ(Vec3 p, float margin) const {
    // Undoing the turn about the box's centre reduces the test to two comparisons. For the stand
    // turned 45 degrees with half extents 0.7, a point 0.9 m along x becomes about 0.64 on both
    // local axes and counts as inside. A point exactly on the grown edge is outside.
    const Quat undo = Quat::AngleAxis(-rotationYDegrees, Vec3::Up());
    const Vec3 local = undo * (p - centre);
    return std::fabs(local.x) < halfExtents.x + margin &&
           std::fabs(local.z) < halfExtents.z + margin;
}

std::vector<NamedPoint> TestStore::Destinations() const {
    std::vector<NamedPoint> all = shelfPoints;
    all.push_back({"queue", queue});
    all.push_back({"exit", exit});
    return all;
}

TestStore MakeTestStore() {
    TestStore store;
    // Floor 20 x 30 m from the origin, and a 4 m apron outside the door.
    store.geometry.AddQuad({10, 0, 15}, {10, 15}, 0.0f);
    store.geometry.AddQuad({10, 0, -2}, {3, 2}, 0.0f);

    const float wallHeight = 1.5f;
    const float t = 0.1f;  // half thickness
    AddObstacle(store, "back wall", {10, wallHeight, 30}, {10, wallHeight, t});
    AddObstacle(store, "left wall", {0, wallHeight, 15}, {t, wallHeight, 15});
    AddObstacle(store, "right wall", {20, wallHeight, 15}, {t, wallHeight, 15});
    // Front wall with a 4 m door between x = 8 and x = 12.
    AddObstacle(store, "front wall left", {4, wallHeight, 0}, {4, wallHeight, t});
    AddObstacle(store, "front wall right", {16, wallHeight, 0}, {4, wallHeight, t});

    for (int row = 0; row < 4; ++row) {
        const float x = 4.0f + 4.0f * static_cast<float>(row);
        const std::string name = "shelf " + std::to_string(row);
        AddObstacle(store, name, {x, 1.0f, 19}, {0.5f, 1.0f, 5});
        // The shelf's side is 0.5 m from its centre, so the point stands 0.8 m clear of it, more
        // than the 0.35 m agent radius.
        store.shelfPoints.push_back({"beside " + name, {x + 1.3f, 0, 19}});
    }
    AddObstacle(store, "counter", {15, 0.5f, 6}, {2, 0.5f, 0.6f});
    AddObstacle(store, "display stand", {5, 0.5f, 7}, {0.7f, 0.5f, 0.7f}, 45.0f);

    store.spawn = {8, 0, -3};
    store.exit = {12, 0, -1.5f};
    // The counter's near face is at z = 5.4, which leaves 0.8 m to this point.
    store.queue = {15, 0, 4.6f};
    return store;
}

TestStore MakeHall(float side) {
    TestStore store;
    const float half = side * 0.5f;
    store.geometry.AddQuad({half, 0, half}, {half, half}, 0.0f);
    // A side of 30 gives pillars at 6, 12, 18 and 24 on each axis, 16 in total; a side of 9 or
    // less gives none.
    for (float x = 6.0f; x < side - 3.0f; x += 6.0f) {
        for (float z = 6.0f; z < side - 3.0f; z += 6.0f) {
            AddObstacle(store, "pillar", {x, 1.5f, z}, {0.4f, 1.5f, 0.4f});
        }
    }
    store.spawn = {1.5f, 0, 1.5f};
    store.exit = {side - 1.5f, 0, side - 1.5f};
    store.queue = {half, 0, half - 3.0f};
    return store;
}

NavBakeSettings StoreBakeSettings() {
    NavBakeSettings settings;
    settings.cellSize = 0.1f;
    settings.cellHeight = 0.1f;
    settings.agentRadius = 0.35f;
    settings.agentHeight = 1.8f;
    settings.maxClimb = 0.3f;
    settings.maxSlopeDegrees = 45.0f;
    return settings;
}

}  // namespace sup::test

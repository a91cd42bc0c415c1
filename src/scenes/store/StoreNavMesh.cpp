/*
 * Turns the store layout into navigation geometry and bakes it into the world's navigation
 * service. The floor and apron become flat quads to walk on, and each box from StoreObstacles
 * becomes a blocker. The run-time settings are applied only after a successful bake.
 */
#include "scenes/store/StoreNavMesh.h"

#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/nav/NavigationWorld.h"
#include "scenes/store/StoreObstacles.h"

namespace sup {

namespace {

// The walkable top of a floor slab.
void AddWalkable(NavGeometry& geometry, const LayoutBox& slab) {
    // The slab's position is its centre, so the top lies half a height above: centre -0.1 and
    // height 0.2 give 0.
    const Vec3 top = slab.position + Vec3{0, slab.size.y * 0.5f, 0};
    geometry.AddQuad(top, {slab.size.x * 0.5f, slab.size.z * 0.5f}, slab.yaw);
}

}  // namespace

NavGeometry BuildNavGeometry(const StoreLayout& layout) {
    NavGeometry geometry;
    AddWalkable(geometry, layout.building.floor);
    AddWalkable(geometry, layout.building.apron);
    for (const StoreObstacle& obstacle : StoreObstacles(layout)) {
        const LayoutBox& b = obstacle.box;
        // The geometry takes half extents, hence the halved size.
        geometry.AddBox(b.position, b.size * 0.5f, b.yaw);
    }
    return geometry;
}

bool BakeStoreNavMesh(World& world, const StoreLayout& layout) {
    NavigationWorld* nav = world.services().navigation;
    if (nav == nullptr) {
        log::Error("Store navigation mesh not baked: the world has no navigation service");
        return false;
    }
    if (!nav->Bake(BuildNavGeometry(layout), layout.navigation.bake)) {
        log::Error("Store navigation mesh bake failed; customers keep the previous mesh");
        return false;
    }
    // Set after the bake, so a failure leaves the old settings with the old mesh.
    nav->SetAvoidancePredictionTime(layout.navigation.avoidancePredictionTime);
    nav->SetPathfindingIterationsPerFrame(layout.navigation.pathfindingIterationsPerFrame);
    return true;
}

}  // namespace sup

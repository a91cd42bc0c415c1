#pragma once
// The store's navigation mesh: the floor and pavement to walk on, the store's obstacles to go
// round, baked into the world's navigation service with the layout's global agent settings.

#include "platform/nav/NavGeometry.h"
#include "scenes/store/StoreLayout.h"

namespace sup {

class World;

NavGeometry BuildNavGeometry(const StoreLayout& layout);

// Bakes the mesh and applies the avoidance prediction time and the path search budget of the
// layout. False, with the reason logged, when the world has no navigation service or the bake
// fails (the previous mesh then stays).
bool BakeStoreNavMesh(World& world, const StoreLayout& layout);

}  // namespace sup

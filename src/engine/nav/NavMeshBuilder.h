#pragma once
// Bakes store geometry into a single-tile Detour navigation mesh with Recast's voxel pipeline:
// rasterise, filter, erode by the agent radius, partition into regions, trace contours, build
// polygons and their height detail.

#include "engine/nav/DetourPointers.h"
#include "platform/nav/NavBakeSettings.h"
#include "platform/core/Result.h"
#include "platform/nav/NavGeometry.h"

namespace sup::nav {

// Fails, saying why, when the input is bad or a stage fails.
Result<NavMeshPtr> BuildNavMesh(const NavGeometry& geometry, const NavBakeSettings& settings);

}  // namespace sup::nav

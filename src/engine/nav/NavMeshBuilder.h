#pragma once
// Bakes store geometry into a single-tile Detour navigation mesh with Recast's voxel pipeline:
// rasterise, filter, erode by the agent radius, partition into regions, trace contours, build
// polygons and their height detail.

#include "engine/nav/DetourPointers.h"
#include "platform/nav/NavBakeSettings.h"
#include "platform/nav/NavGeometry.h"

namespace sup::nav {

// Null (after logging why) when the input is bad or a stage fails.
NavMeshPtr BuildNavMesh(const NavGeometry& geometry, const NavBakeSettings& settings);

}  // namespace sup::nav

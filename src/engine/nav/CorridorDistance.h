#pragma once
// Measures how far an agent still has to walk: the length of the straightened path through its
// corridor, from its position to the corridor's end.

#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

namespace sup::nav {

float DistanceAlongCorridor(const dtNavMeshQuery& query, const dtPathCorridor& corridor);

}  // namespace sup::nav

#include "engine/nav/CorridorDistance.h"

#include <DetourCommon.h>

namespace sup::nav {
namespace {

constexpr int kMaxCorners = 64;

}  // namespace

float DistanceAlongCorridor(const dtNavMeshQuery& query, const dtPathCorridor& corridor) {
    const float* start = corridor.getPos();
    const float* end = corridor.getTarget();
    float corners[kMaxCorners * 3];
    int count = 0;
    const dtStatus status =
        query.findStraightPath(start, end, corridor.getPath(), corridor.getPathCount(), corners,
                               nullptr, nullptr, &count, kMaxCorners);
    if (dtStatusFailed(status) || count == 0) return dtVdist(start, end);
    float length = dtVdist(start, corners);
    for (int i = 1; i < count; ++i) length += dtVdist(&corners[(i - 1) * 3], &corners[i * 3]);
    // A path with more corners than we keep still counts its tail, as a straight line.
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        length += dtVdist(&corners[(count - 1) * 3], end);
    }
    return length;
}

}  // namespace sup::nav

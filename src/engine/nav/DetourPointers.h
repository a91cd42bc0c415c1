#pragma once
// Owning pointers for the Recast and Detour objects, which are made and freed by the
// libraries' own allocation functions.

#include <memory>

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

namespace sup::nav {

struct DetourDeleter {
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
    void operator()(dtCrowd* p) const { dtFreeCrowd(p); }
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

template <typename T>
using DetourPtr = std::unique_ptr<T, DetourDeleter>;

using NavMeshPtr = DetourPtr<dtNavMesh>;
using NavMeshQueryPtr = DetourPtr<dtNavMeshQuery>;
using CrowdPtr = DetourPtr<dtCrowd>;

}  // namespace sup::nav

/*
 * Bakes triangle geometry into one loaded Detour mesh, each stage consuming what the one before
 * produced. BuildNavMesh lets Prepare flatten the input and size the grid, Voxelise reduce it to
 * walkable regions, BuildPolygons outline those, and CreateDetourMesh pack the result. A single
 * rcConfig, made up front, feeds the Recast stages in voxel units, while the Detour step goes back
 * to the world units of the settings. The first failing stage ends the bake with its own message,
 * and the owning pointers free whatever was built so far.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <DetourNavMeshBuilder.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/nav/BakeInputCheck.h"
#include "engine/nav/RecastLogContext.h"
#include "platform/core/Result.h"

namespace sup::nav {
namespace {

// Every walkable polygon carries this flag; the default query filter accepts it.
constexpr unsigned short kWalkFlag = 1;
// A voxel grid past this many columns would take hundreds of megabytes.
constexpr long long kMaxGridColumns = 4'000'000;
// Detour stores at most six vertices per polygon and refuses to pack a mesh made with more.
constexpr int kMaxVertsPerPoly = 6;

using Compacted = Result<DetourPtr<rcCompactHeightfield>>;
using Baked = Result<NavMeshPtr>;

// Input for the rasteriser in the layout Recast reads: three floats per vertex, three indices per
// triangle and one area per triangle, so areas.size() doubles as the triangle count.
struct Voxelised {
    rcConfig config{};
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<unsigned char> areas;
};

// Converts world units to whole voxels, rounding toward the cautious side: height and radius up,
// climb down. With cellSize 0.25 and cellHeight 0.2, a radius of 0.6 is 2.4 cells and becomes 3,
// while a climb of 0.5 is 2.5 cells and becomes 2.
rcConfig MakeConfig(const NavBakeSettings& s) {
    rcConfig c{};
    c.cs = s.cellSize;
    c.ch = s.cellHeight;
    c.walkableSlopeAngle = s.maxSlopeDegrees;
    c.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    c.walkableClimb = static_cast<int>(std::floor(s.maxClimb / s.cellHeight));
    c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    c.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    c.maxSimplificationError = 1.3f;
    // Both areas count grid cells, so their real size follows cellSize: at 0.25, an isolated
    // region under 64 cells (4 square units) is dropped, and one under 400 cells (25 square units)
    // is merged into a neighbour where possible.
    c.minRegionArea = 8 * 8;
    c.mergeRegionArea = 20 * 20;
    c.maxVertsPerPoly = kMaxVertsPerPoly;
    // Unlike the fields above, the two detail settings are in world units and must not be divided
    // by the cell size.
    c.detailSampleDist = s.cellSize * 6.0f;
    c.detailSampleMaxError = s.cellHeight;
    return c;
}

// Floor triangles are walkable on either face when flat enough; obstacles never are, so the
// space they fill is cut out of the floor below them.
Voxelised Prepare(const NavGeometry& geometry, const NavBakeSettings& settings) {
    Voxelised v;
    v.config = MakeConfig(settings);
    v.vertices.reserve(geometry.vertices.size() * 3);
    for (const Vec3& p : geometry.vertices) v.vertices.insert(v.vertices.end(), {p.x, p.y, p.z});
    v.triangles.assign(geometry.indices.begin(), geometry.indices.end());
    // The y part of a unit normal is the cosine of the slope, so a limit of 45 degrees asks for
    // more than about 0.707. A triangle exactly at the limit is not walkable.
    const float minUp = std::cos(settings.maxSlopeDegrees * maths::Deg2Rad);
    // Starting from the null area means every triangle the loop skips stays unwalkable but is
    // still rasterised.
    v.areas.resize(geometry.surfaces.size(), RC_NULL_AREA);
    for (std::size_t t = 0; t < geometry.surfaces.size(); ++t) {
        if (geometry.surfaces[t] != NavSurface::Walkable) continue;
        const Vec3 a = geometry.vertices[geometry.indices[t * 3]];
        const Vec3 b = geometry.vertices[geometry.indices[t * 3 + 1]];
        const Vec3 c = geometry.vertices[geometry.indices[t * 3 + 2]];
        const Vec3 normal = Cross(b - a, c - a).Normalized();
        if (std::fabs(normal.y) > minUp) v.areas[t] = RC_WALKABLE_AREA;
    }
    // The bounds take in all vertices, obstacles included, and must be known before the grid size
    // can be derived from them.
    rcCalcBounds(v.vertices.data(), static_cast<int>(geometry.vertices.size()), v.config.bmin,
                 v.config.bmax);
    // Rounds to whole cells: an extent of 10 at cellSize 0.25 gives 40. Geometry much thinner than
    // a cell gives 0, which BuildNavMesh turns down.
    rcCalcGridSize(v.config.bmin, v.config.bmax, v.config.cs, &v.config.width, &v.config.height);
    return v;
}

// Goes from triangles to a compact heightfield already split into regions. The solid grid is
// needed only until the compact one is built from it, and is freed on return.
Compacted Voxelise(RecastLogContext& ctx, const Voxelised& v) {
    const rcConfig& c = v.config;
    DetourPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch)) {
        return Compacted::Failed("could not allocate the voxel grid");
    }
    const int vertexCount = static_cast<int>(v.vertices.size() / 3);
    const int triangleCount = static_cast<int>(v.areas.size());
    // The climb serves here as the merge threshold: when overlapping spans have tops within that
    // many voxels of each other, the merged span keeps the walkable area.
    if (!rcRasterizeTriangles(&ctx, v.vertices.data(), vertexCount, v.triangles.data(),
                              v.areas.data(), triangleCount, *solid, c.walkableClimb)) {
        return Compacted::Failed("could not rasterise the triangles");
    }
    // This filter can only make spans walkable, and the next two only take that away. It has to
    // run first, or it could bring back ledges already ruled out.
    rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *solid);

    DetourPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *solid, *compact)) {
        return Compacted::Failed("could not compact the voxel grid");
    }
    // Detour moves an agent as a point, so the radius is taken off the walkable area here. It must
    // happen before partitioning, so that regions and polygons are made from the shrunken area.
    if (!rcErodeWalkableArea(&ctx, c.walkableRadius, *compact)) {
        return Compacted::Failed("could not keep the agent radius clear of obstacles");
    }
    // The region step reads the distance field, hence the order. The border size is 0 because a
    // single tile has no neighbours to join.
    if (!rcBuildDistanceField(&ctx, *compact) ||
        !rcBuildRegions(&ctx, *compact, 0, c.minRegionArea, c.mergeRegionArea)) {
        return Compacted::Failed("could not partition the walkable area into regions");
    }
    return Compacted::Ok(std::move(compact));
}

// Detail entries are stored per polygon, in the polygons' order, so the two meshes only make sense
// as a pair.
struct PolygonMeshes {
    DetourPtr<rcPolyMesh> polygons;
    DetourPtr<rcPolyMeshDetail> detail;
};

// On failure out may hold a mesh from an earlier step, so it is to be used only after success.
Result<> BuildPolygons(RecastLogContext& ctx, const rcConfig& c, rcCompactHeightfield& compact,
                       PolygonMeshes& out) {
    DetourPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&ctx, compact, c.maxSimplificationError, c.maxEdgeLen, *contours)) {
        return Result<>::Failed("could not trace the region outlines");
    }
    // Recast counts an empty contour set as success, so a floor narrower than the agent needs has
    // to be caught here.
    if (contours->nconts == 0) return Result<>::Failed("no walkable area is left after eroding the floor");
    out.polygons.reset(rcAllocPolyMesh());
    if (!out.polygons || !rcBuildPolyMesh(&ctx, *contours, c.maxVertsPerPoly, *out.polygons)) {
        return Result<>::Failed("could not build polygons");
    }
    out.detail.reset(rcAllocPolyMeshDetail());
    if (!out.detail || !rcBuildPolyMeshDetail(&ctx, *out.polygons, compact, c.detailSampleDist,
                                              c.detailSampleMaxError, *out.detail)) {
        return Result<>::Failed("could not build the height detail");
    }
    if (out.polygons->npolys == 0) return Result<>::Failed("the walkable area has no polygons");
    // Polygons index vertices with 16 bits and 0xffff marks an unused slot. Detour would refuse
    // such a mesh too, but without saying why.
    if (out.polygons->nverts >= 0xffff) return Result<>::Failed("the mesh has too many vertices");
    // Recast leaves the flags for the caller to fill in. A polygon whose flags are 0 is passed
    // over by the default filter.
    for (int i = 0; i < out.polygons->npolys; ++i) {
        out.polygons->flags[i] = out.polygons->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
    }
    return Result<>::Ok();
}

// Packs both meshes into Detour's tile format. The parameters only borrow the arrays, so pm and dm
// must outlive the packing call.
Baked CreateDetourMesh(const NavBakeSettings& settings, const rcPolyMesh& pm,
                       const rcPolyMeshDetail& dm) {
    dtNavMeshCreateParams p{};
    p.verts = pm.verts;
    p.vertCount = pm.nverts;
    p.polys = pm.polys;
    p.polyAreas = pm.areas;
    p.polyFlags = pm.flags;
    p.polyCount = pm.npolys;
    p.nvp = pm.nvp;
    p.detailMeshes = dm.meshes;
    p.detailVerts = dm.verts;
    p.detailVertsCount = dm.nverts;
    p.detailTris = dm.tris;
    p.detailTriCount = dm.ntris;
    p.walkableHeight = settings.agentHeight;
    p.walkableRadius = settings.agentRadius;
    p.walkableClimb = settings.maxClimb;
    for (int i = 0; i < 3; ++i) {
        p.bmin[i] = pm.bmin[i];
        p.bmax[i] = pm.bmax[i];
    }
    // Polygon vertices are stored as cell counts from bmin, so Detour needs the same cell sizes to
    // turn them back into world positions.
    p.cs = pm.cs;
    p.ch = pm.ch;
    p.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&p, &data, &size)) {
        return Baked::Failed("could not pack the navigation mesh");
    }
    NavMeshPtr mesh(dtAllocNavMesh());
    if (!mesh) {
        // The mesh has not taken the data yet, so it must be released by hand, with Detour's own
        // free function.
        dtFree(data);
        return Baked::Failed("could not allocate the navigation mesh");
    }
    // With DT_TILE_FREE_DATA the mesh owns data from here on, even when init fails.
    if (dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        return Baked::Failed("could not load the navigation mesh");
    }
    return Baked::Ok(std::move(mesh));
}

}  // namespace

Result<NavMeshPtr> BuildNavMesh(const NavGeometry& geometry, const NavBakeSettings& settings) {
    // Prepare indexes vertices without bounds checks and divides by the cell sizes, so the input
    // check has to come first.
    if (auto problem = FindBakeInputProblem(geometry, settings)) return Baked::Failed(*problem);
    Voxelised voxels = Prepare(geometry, settings);
    // Widened before multiplying: 100000 x 100000 cells would overflow an int. A grid of 2000 x
    // 2000 is exactly at the limit and still passes.
    const long long columns = static_cast<long long>(voxels.config.width) * voxels.config.height;
    if (voxels.config.width <= 0 || voxels.config.height <= 0) {
        return Baked::Failed("geometry has no horizontal extent");
    }
    if (columns > kMaxGridColumns) {
        return Baked::Failed("a grid of " + std::to_string(voxels.config.width) + " x " +
                             std::to_string(voxels.config.height) +
                             " cells is too large; raise cellSize");
    }
    RecastLogContext ctx;
    Compacted compact = Voxelise(ctx, voxels);
    if (!compact) return Baked::Failed(std::move(compact.error));
    PolygonMeshes meshes;
    if (Result<> built = BuildPolygons(ctx, voxels.config, **compact.value, meshes); !built)
        return Baked::Failed(std::move(built.error));
    return CreateDetourMesh(settings, *meshes.polygons, *meshes.detail);
}

}  // namespace sup::nav

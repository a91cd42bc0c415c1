/*
 * Vets bake settings first and then the geometry, returning the first problem as text. The order
 * matters, since later tests lean on earlier ones: cell sizes are known to be positive before
 * anything is divided by them. Cheap size tests come before the scans over vertices, indices and
 * surfaces.
 */
#include "engine/nav/BakeInputCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/nav/DetourConvert.h"

namespace sup::nav {
namespace {

// Both limits count cells, not world units. With a cellSize of 0.25, a radius of 30 is exactly 120
// cells and passes, while 31 gives 124 and is refused.
constexpr float kMaxRadiusCells = 120.0f;
constexpr float kMaxHeightCells = 250.0f;

bool Positive(float v) {
    return std::isfinite(v) && v > 0.0f;
}
bool NonNegative(float v) {
    return std::isfinite(v) && v >= 0.0f;
}

std::optional<std::string> FindSettingsProblem(const NavBakeSettings& s) {
    if (!Positive(s.cellSize)) return "cellSize must be greater than 0";
    if (!Positive(s.cellHeight)) return "cellHeight must be greater than 0";
    if (!NonNegative(s.agentRadius)) return "agentRadius must be 0 or more";
    if (!Positive(s.agentHeight)) return "agentHeight must be greater than 0";
    if (!NonNegative(s.maxClimb)) return "maxClimb must be 0 or more";
    // Both ends are excluded: 0 and 90 themselves are refused.
    if (!std::isfinite(s.maxSlopeDegrees) || s.maxSlopeDegrees <= 0.0f ||
        s.maxSlopeDegrees >= 90.0f) {
        return "maxSlopeDegrees must lie between 0 and 90";
    }
    if (s.agentHeight < s.cellHeight) return "agentHeight is smaller than one cellHeight";
    // Recast measures clearance in cells and keeps it below 256 half-cells.
    if (s.agentRadius / s.cellSize > kMaxRadiusCells)
        return "agentRadius is too large for cellSize";
    if (s.agentHeight / s.cellHeight > kMaxHeightCells) {
        return "agentHeight is too large for cellHeight";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FindBakeInputProblem(const NavGeometry& geometry,
                                                const NavBakeSettings& settings) {
    if (auto problem = FindSettingsProblem(settings)) return problem;
    if (geometry.vertices.empty() || geometry.indices.empty()) return "geometry is empty";
    if (geometry.indices.size() % 3 != 0) return "index count is not a multiple of 3";
    // There is one surface per triangle, so 12 indices need exactly 4 surfaces.
    if (geometry.indices.size() / 3 != geometry.surfaces.size()) {
        return "surface count does not match the triangle count";
    }
    // Recast takes its vertex and triangle counts as int, so larger sizes would not survive the
    // conversion.
    if (geometry.vertices.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        geometry.surfaces.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return "geometry is too large";
    }
    // One NaN or infinite coordinate would spoil the bounds worked out from the vertices.
    if (!std::all_of(geometry.vertices.begin(), geometry.vertices.end(), IsFinite)) {
        return "a vertex is not a finite number";
    }
    // Indices start at 0, so with 4 vertices the highest valid index is 3.
    const std::size_t count = geometry.vertices.size();
    if (std::any_of(geometry.indices.begin(), geometry.indices.end(),
                    [count](std::uint32_t i) { return i >= count; })) {
        return "an index points past the last vertex";
    }
    // One walkable triangle is enough to pass here; slope and clearance are not considered, so the
    // bake may still yield no walkable area.
    if (std::none_of(geometry.surfaces.begin(), geometry.surfaces.end(),
                     [](NavSurface s) { return s == NavSurface::Walkable; })) {
        return "geometry has no walkable triangle";
    }
    return std::nullopt;
}

}  // namespace sup::nav

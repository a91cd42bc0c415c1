#pragma once
// What a triangle of the navigation geometry is to a walker: floor to stand on, or an obstacle
// that blocks the space it fills and is never walked on (so shelf tops do not become floor).

#include <cstdint>

namespace sup {

enum class NavSurface : std::uint8_t { Walkable, Obstacle };

}  // namespace sup

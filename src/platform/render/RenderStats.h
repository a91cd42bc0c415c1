#pragma once
// What the last frame cost: counts the renderer keeps for tests, benchmarks and the overlay.

#include <cstdint>

namespace sup {

struct RenderStats {
    std::uint64_t frames = 0;         // frames rendered so far
    std::uint32_t meshInstances = 0;  // instances drawn (after culling by mask)
    std::uint32_t culledInstances = 0;
    std::uint32_t outlines = 0;
    std::uint32_t particles = 0;
    std::uint32_t uiCommands = 0;
    std::uint32_t drawCalls = 0;
    std::uint32_t triangles = 0;
    std::uint32_t shadowCasters = 0;  // instances drawn into the shadow map
    std::uint32_t contacts = 0;
    std::uint32_t samples = 1;  // per pixel of the 3D scene
};

}  // namespace sup

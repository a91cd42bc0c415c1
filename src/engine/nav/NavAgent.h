#pragma once
// What the navigation world keeps about one agent beside the crowd's own copy: the settings the
// game asked for, the state of its path, and its last known position for while it is disabled.

#include <DetourNavMesh.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/nav/NavConstants.h"
#include "platform/core/Math.h"
#include "platform/nav/AgentParams.h"

namespace sup::nav {

enum class PathState { None, Pending, Following };

struct NavAgent {
    AgentParams params;
    Vec3 position;
    Vec3 velocity;
    float yawDegrees = 0.0f;
    bool enabled = true;
    bool stopped = false;
    int shard = 0;
    // Its place in every shard: its own, and where the others see it; -1 while out of the crowd.
    std::array<int, kCrowdShards> seats = MakeEmptySeats();

    int crowdIndex() const { return seats[static_cast<std::size_t>(shard)]; }

    static std::array<int, kCrowdShards> MakeEmptySeats() {
        std::array<int, kCrowdShards> empty;
        empty.fill(-1);
        return empty;
    }

    PathState path = PathState::None;
    // Braking because the remaining path is within the stopping distance.
    bool arrived = false;
    Vec3 destination;  // requested target, snapped to the mesh
    dtPolyRef destinationRef = 0;
    Vec3 pathEnd;
    bool hasPathEnd = false;
    // Along the corridor while Following: measured when asked, or when the agent may be within
    // braking range, and kept until the crowd next moves the agent or its path changes.
    mutable float remaining = 0.0f;
    mutable bool remainingKnown = false;
    // Tells a finished search whether it is still the one this agent waits for.
    std::uint64_t requestSerial = 0;
};

}  // namespace sup::nav

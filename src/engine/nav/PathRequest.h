#pragma once
// The vocabulary between the path planner and the world that uses it: which agent a search is
// for, where it runs from and to, and how results come back.

#include <DetourNavMesh.h>

#include <cstdint>
#include <optional>
#include <span>

#include "engine/nav/DetourConvert.h"
#include "platform/nav/AgentId.h"

namespace sup::nav {

struct PathTicket {
    AgentId agent;
    std::uint64_t serial = 0;  // the agent's request count when it asked
};

struct PathQuery {
    dtPolyRef startRef = 0;
    Float3 start{};
    dtPolyRef endRef = 0;
    Float3 end{};
};

class PathRequestClient {
  public:
    virtual ~PathRequestClient() = default;
    // Where the ticket's search runs now, or nothing when nobody waits for it any more.
    virtual std::optional<PathQuery> Describe(const PathTicket& ticket) = 0;
    virtual bool StillWanted(const PathTicket& ticket) const = 0;
    // The polygons from start to end (or toward it when partial); empty when the search failed.
    virtual void Deliver(const PathTicket& ticket, std::span<const dtPolyRef> path) = 0;
};

}  // namespace sup::nav

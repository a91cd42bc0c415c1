#include "engine/nav/CrowdParams.h"

#include <algorithm>

#include "engine/nav/AvoidancePresets.h"

namespace sup::nav {

dtCrowdAgentParams MakeCrowdParams(const NavAgent& agent) {
    const AgentParams& p = agent.params;
    const bool braking = agent.stopped || agent.arrived;
    // A braking agent's only choice is to stand: sampling velocities around 0 finds nothing else.
    const bool avoid = p.avoidanceQuality != AvoidanceQuality::None && !braking;
    dtCrowdAgentParams params{};
    params.radius = p.radius;
    params.height = p.height;
    params.maxAcceleration = p.acceleration;
    params.maxSpeed = braking ? 0.0f : p.speed;
    // Neighbours and walls within this range are steered around.
    params.collisionQueryRange = std::max(p.radius * 12.0f, 1.0f);
    params.pathOptimizationRange = p.radius * 30.0f;
    params.separationWeight = 0.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS |
                         DT_CROWD_OPTIMIZE_TOPO | (avoid ? DT_CROWD_OBSTACLE_AVOIDANCE : 0);
    params.obstacleAvoidanceType = avoid ? AvoidanceSlot(p.avoidanceQuality) : 0;
    params.queryFilterType = 0;
    params.userData = nullptr;
    return params;
}

}  // namespace sup::nav

// The agent operations of DetourNavigationWorld: handle checks, settings and queries.

#include <DetourCommon.h>

#include <cmath>
#include <string>

#include "engine/nav/AgentParamsCheck.h"
#include "engine/nav/DetourNavigationWorld.h"
#include "engine/nav/NavConstants.h"
#include "platform/core/Log.h"

namespace sup::nav {
namespace {

// Refuses NaN, infinity and negative values with a log line, and the setters then keep the old
// value. 0 is accepted.
bool CheckSetting(float value, std::string_view setting) {
    if (std::isfinite(value) && value >= 0.0f) return true;
    log::Error("Navigation: " + std::string(setting) + " must be 0 or more, got " +
               std::to_string(value));
    return false;
}

void LogUnknown(AgentId id, std::string_view operation) {
    log::Error("Navigation: " + std::string(operation) +
               " was given an unknown agent handle (index " + std::to_string(id.index) +
               ", generation " + std::to_string(id.generation) + ")");
}

}  // namespace

// Settles before searching, so the record may be read and written at once. The pointer must not be
// used after the agent is removed or once another update has been started. An unknown handle is
// logged and gives null, which each caller turns into a neutral answer.
NavAgent* DetourNavigationWorld::Lookup(AgentId id, std::string_view operation) {
    Settle();
    NavAgent* agent = agents_.Find(id);
    if (!agent) LogUnknown(id, operation);
    return agent;
}

const NavAgent* DetourNavigationWorld::Lookup(AgentId id, std::string_view operation) const {
    Settle();
    const NavAgent* agent = agents_.Find(id);
    if (!agent) LogUnknown(id, operation);
    return agent;
}

AgentId DetourNavigationWorld::AddAgent(Vec3 position, const AgentParams& params) {
    Settle();
    // Each refusal returns a default handle and stores no agent.
    if (auto problem = FindAgentParamsProblem(params)) {
        log::Error("Navigation: AddAgent refused: " + *problem);
        return {};
    }
    if (!IsFinite(position)) {
        log::Error("Navigation: AddAgent refused: the position is not a finite number");
        return {};
    }
    if (!HasCrowd()) {
        log::Error("Navigation: AddAgent called before a mesh was baked");
        return {};
    }
    NavAgent agent;
    agent.params = params;
    agent.position = position;
    agent.shard = nextShard_;
    // Deals agents out in turn, 0, 1 and so on up to kCrowdShards - 1, then 0 again, so the shards
    // carry similar loads. An agent keeps its shard for life, even when it leaves the crowd and
    // joins again.
    nextShard_ = (nextShard_ + 1) % kCrowdShards;
    if (!JoinCrowd(agent)) {
        log::Error("Navigation: AddAgent refused: no mesh near (" + std::to_string(position.x) +
                   ", " + std::to_string(position.y) + ", " + std::to_string(position.z) + ")");
        return {};
    }
    return agents_.Insert(std::make_unique<NavAgent>(std::move(agent)));
}

void DetourNavigationWorld::RemoveAgent(AgentId id) {
    NavAgent* agent = Lookup(id, "RemoveAgent");
    if (!agent) return;
    // The record holds the seat numbers, so the seats must be given up before it goes; otherwise
    // they would stay taken in every shard. A search still queued for the agent is dropped once
    // its handle is no longer found.
    LeaveCrowd(*agent);
    agents_.Remove(id);
}

bool DetourNavigationWorld::SetEnabled(AgentId id, bool enabled) {
    NavAgent* agent = Lookup(id, "SetEnabled");
    if (!agent) return false;
    if (agent->enabled == enabled) return true;
    if (!enabled) {
        // The path is cleared while the agent still has its seat, so the crowd's move target is
        // reset too. Settings and position stay in the record for the next time it is enabled.
        ClearPath(*agent);
        LeaveCrowd(*agent);
        agent->enabled = false;
        return true;
    }
    if (!JoinCrowd(*agent)) {
        log::Error("Navigation: SetEnabled could not put the agent back: no mesh near its place");
        // The agent stays disabled, so the same call can be tried again later, for example after a
        // Warp closer to the mesh.
        return false;
    }
    agent->enabled = true;
    return true;
}

bool DetourNavigationWorld::IsEnabled(AgentId id) const {
    const NavAgent* agent = Lookup(id, "IsEnabled");
    return agent && agent->enabled;
}

bool DetourNavigationWorld::SetDestination(AgentId id, Vec3 target) {
    NavAgent* agent = Lookup(id, "SetDestination");
    if (!agent) return false;
    if (!IsFinite(target)) {
        log::Error("Navigation: SetDestination was given a target that is not a finite number");
        return false;
    }
    if (agent->crowdIndex() < 0) {
        log::Error("Navigation: SetDestination needs an enabled agent");
        return false;
    }
    const std::optional<MeshPoint> goal = Snap(target, kSnapHalfExtents);
    if (!goal) {
        log::Warning("Navigation: SetDestination found no mesh near (" + std::to_string(target.x) +
                     ", " + std::to_string(target.y) + ", " + std::to_string(target.z) + ")");
        return false;
    }
    // All checks are behind us: a refused call returns before this line and leaves the old
    // destination and path in force.
    agent->destination = goal->point;
    agent->destinationRef = goal->ref;
    agent->path = PathState::Pending;
    agent->arrived = false;
    ++agent->requestSerial;
    // Until the new path arrives the agent brakes rather than keep to the old one.
    HaltSteering(*agent);
    PushParams(*agent);
    // The ticket carries the serial raised above, so this order matters: with the old number
    // StillWanted would reject the result.
    planner_.Request({id, agent->requestSerial});
    return true;
}

bool DetourNavigationWorld::PathPending(AgentId id) const {
    const NavAgent* agent = Lookup(id, "PathPending");
    return agent && agent->path == PathState::Pending;
}

bool DetourNavigationWorld::HasPath(AgentId id) const {
    const NavAgent* agent = Lookup(id, "HasPath");
    return agent && agent->path == PathState::Following;
}

// Following gives the length along the path, measured at most once between updates. Pending gives
// only the straight line: from (0, 0, 0) to (3, 0, 4) that is 5, even if the way round a wall is
// longer. No path and an unknown agent both give 0, so 0 alone does not prove arrival.
float DetourNavigationWorld::RemainingDistance(AgentId id) const {
    const NavAgent* agent = Lookup(id, "RemainingDistance");
    if (!agent) return 0.0f;
    switch (agent->path) {
        case PathState::Following:
            if (agent->crowdIndex() < 0 || !HasCrowd()) return agent->remaining;
            return MeasureRemaining(*agent, *Own(*agent).getAgent(agent->crowdIndex()));
        case PathState::Pending:
            return Distance(agent->position, agent->destination);
        case PathState::None:
            break;
    }
    return 0.0f;
}

bool DetourNavigationWorld::RemainingDistanceWithin(AgentId id, float limit) const {
    const NavAgent* agent = Lookup(id, "RemainingDistanceWithin");
    // An unknown agent counts as 0 away, the same answer RemainingDistance gives.
    if (!agent) return 0.0f <= limit;
    if (agent->path == PathState::Following && agent->crowdIndex() >= 0 && HasCrowd() && !agent->remainingKnown) {
        // The path is never shorter than its straight line by more than the slack.
        const dtPathCorridor& corridor = Own(*agent).getAgent(agent->crowdIndex())->corridor;
        // Far agents are answered from the straight line alone, which spares walking the corridor.
        // Only when that line is short enough is the real length measured and compared below.
        if (dtVdist(corridor.getPos(), corridor.getTarget()) > limit + kStraightLineSlack) return false;
    }
    return RemainingDistance(id) <= limit;
}

Vec3 DetourNavigationWorld::PathEndPosition(AgentId id) const {
    const NavAgent* agent = Lookup(id, "PathEndPosition");
    if (!agent) return {};
    // Stays at the end of the last path while a new search is pending. Without any, the agent's
    // own place is returned.
    return agent->hasPathEnd ? agent->pathEnd : agent->position;
}

void DetourNavigationWorld::ResetPath(AgentId id) {
    NavAgent* agent = Lookup(id, "ResetPath");
    if (agent) ClearPath(*agent);
}

void DetourNavigationWorld::SetStopped(AgentId id, bool stopped) {
    NavAgent* agent = Lookup(id, "SetStopped");
    if (!agent || agent->stopped == stopped) return;
    agent->stopped = stopped;
    // A disabled agent only remembers the flag. JoinCrowd builds its parameters from the record,
    // so it comes back stopped.
    if (agent->crowdIndex() < 0) return;
    if (stopped) {
        dtCrowdAgent& crowdAgent = *Own(*agent).getEditableAgent(agent->crowdIndex());
        // Clearing the velocities halts the agent at once, where a top speed of 0 alone would let
        // it brake gradually. The path is kept, so the agent walks on when it is released.
        dtVset(crowdAgent.vel, 0, 0, 0);
        dtVset(crowdAgent.nvel, 0, 0, 0);
        dtVset(crowdAgent.dvel, 0, 0, 0);
        agent->velocity = {};
    }
    PushParams(*agent);
}

bool DetourNavigationWorld::IsStopped(AgentId id) const {
    const NavAgent* agent = Lookup(id, "IsStopped");
    return agent && agent->stopped;
}

void DetourNavigationWorld::SetSpeed(AgentId id, float speed) {
    NavAgent* agent = Lookup(id, "SetSpeed");
    if (!agent || !CheckSetting(speed, "speed")) return;
    agent->params.speed = speed;
    // While the agent is stopped or has arrived, the crowd still gets a top speed of 0; the new
    // speed counts once it walks again.
    PushParams(*agent);
}

void DetourNavigationWorld::SetAcceleration(AgentId id, float acceleration) {
    NavAgent* agent = Lookup(id, "SetAcceleration");
    if (!agent || !CheckSetting(acceleration, "acceleration")) return;
    agent->params.acceleration = acceleration;
    PushParams(*agent);
}

void DetourNavigationWorld::SetStoppingDistance(AgentId id, float distance) {
    NavAgent* agent = Lookup(id, "SetStoppingDistance");
    if (!agent || !CheckSetting(distance, "stopping distance")) return;
    // Nothing is pushed, as the crowd does not know this setting. UpdateArrival reads it in the
    // next update: with 2 left to walk, raising it from 1 to 3 makes the agent brake then.
    agent->params.stoppingDistance = distance;
}

void DetourNavigationWorld::SetAvoidanceQuality(AgentId id, AvoidanceQuality quality) {
    NavAgent* agent = Lookup(id, "SetAvoidanceQuality");
    if (!agent) return;
    // An enum can hold any number cast to it, and this value later picks a preset slot in the
    // crowd.
    if (!IsKnownQuality(quality)) {
        log::Error("Navigation: avoidance quality must lie in 0..4, got " +
                   std::to_string(static_cast<int>(quality)));
        return;
    }
    agent->params.avoidanceQuality = quality;
    PushParams(*agent);
}

AgentParams DetourNavigationWorld::Params(AgentId id) const {
    const NavAgent* agent = Lookup(id, "Params");
    return agent ? agent->params : AgentParams{};
}

bool DetourNavigationWorld::Warp(AgentId id, Vec3 position) {
    NavAgent* agent = Lookup(id, "Warp");
    if (!agent) return false;
    const std::optional<MeshPoint> spot =
        IsFinite(position) ? Snap(position, kSnapHalfExtents) : std::nullopt;
    // Checked before anything changes, so a failed warp leaves the agent in place with its path.
    if (!spot) {
        log::Error("Navigation: Warp found no mesh near the requested position");
        return false;
    }
    ClearPath(*agent);
    // Must be read before LeaveCrowd empties the seats. A disabled agent is only moved in its
    // record and does not join.
    const bool inCrowd = agent->crowdIndex() >= 0;
    // Leaving and joining again gives the agent fresh seats at the new place in every shard, with
    // no corridor or walls left from the old one.
    LeaveCrowd(*agent);
    agent->position = spot->point;
    // Leaving freed a slot, so joining again cannot find the crowd full.
    if (inCrowd) JoinCrowd(*agent);
    return true;
}

Vec3 DetourNavigationWorld::Position(AgentId id) const {
    const NavAgent* agent = Lookup(id, "Position");
    return agent ? agent->position : Vec3{};
}

Vec3 DetourNavigationWorld::Velocity(AgentId id) const {
    const NavAgent* agent = Lookup(id, "Velocity");
    return agent ? agent->velocity : Vec3{};
}

Quat DetourNavigationWorld::Rotation(AgentId id) const {
    const NavAgent* agent = Lookup(id, "Rotation");
    // The agent only turns about the up axis, so it stays upright on slopes.
    return agent ? Quat::AngleAxis(agent->yawDegrees, Vec3::Up()) : Quat{};
}

}  // namespace sup::nav

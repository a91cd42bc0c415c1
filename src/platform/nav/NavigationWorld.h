#pragma once
// The navigation system: a mesh baked from the store geometry and the walking agents that
// follow paths over it while steering around each other, all reached through handles. An
// unknown or removed handle logs one error and gets a neutral answer (zero, false, none).

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Result.h"
#include "platform/nav/AgentId.h"
#include "platform/nav/AgentParams.h"
#include "platform/nav/AvoidanceQuality.h"
#include "platform/nav/NavBakeSettings.h"
#include "platform/nav/NavGeometry.h"

namespace sup {

class NavigationWorld {
  public:
    virtual ~NavigationWorld() = default;

    // Mesh. A failed bake logs and answers why, and keeps the previous mesh and every agent as
    // they were; a successful one puts the enabled agents back on the new mesh with their paths
    // cleared.
    virtual Result<> Bake(const NavGeometry& geometry, const NavBakeSettings& settings) = 0;
    virtual bool HasNavMesh() const = 0;
    // The nearest point of the mesh within maxDistance of position, if any.
    virtual std::optional<Vec3> SamplePosition(Vec3 position, float maxDistance) const = 0;
    // The corners of the shortest walkable path between the mesh points nearest `from` and `to`,
    // both ends included; empty when either is off the mesh or no path joins them.
    virtual std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const = 0;

    // Global settings. The prediction time is how far ahead agents look for collisions with
    // each other; the iteration budget caps the path search work of one Update.
    virtual void SetAvoidancePredictionTime(float seconds) = 0;
    virtual float AvoidancePredictionTime() const = 0;
    virtual void SetPathfindingIterationsPerFrame(int iterations) = 0;
    virtual int PathfindingIterationsPerFrame() const = 0;

    // Searches pending paths within the budget, then moves every enabled agent by dt.
    virtual void Update(float dt) = 0;
    // Update in two halves, for a caller with other work meanwhile: after StartUpdate the agents
    // may still be moving on another thread until FinishUpdate, and any other call waits for them.
    virtual void StartUpdate(float dt) { Update(dt); }
    virtual void FinishUpdate() {}
    // Whether the agents of the last StartUpdate may still be moving on another thread.
    virtual bool UpdateInFlight() const { return false; }

    // Agents. AddAgent snaps the position to the mesh; it returns an invalid id (and logs why)
    // for bad parameters, without a mesh, or when no mesh is near the position.
    virtual AgentId AddAgent(Vec3 position, const AgentParams& params) = 0;
    virtual void RemoveAgent(AgentId id) = 0;
    // Whether the handle still names an agent; never logs.
    virtual bool IsAlive(AgentId id) const = 0;
    virtual std::size_t LiveHandleCount() const = 0;

    // A disabled agent leaves the crowd (others walk through its place) and loses its path,
    // but keeps its settings and position; enabling puts it back there, snapped to the mesh.
    virtual bool SetEnabled(AgentId id, bool enabled) = 0;
    virtual bool IsEnabled(AgentId id) const = 0;

    // Asks for a path to the mesh point nearest target. False (and a log line) when the agent
    // is disabled or no mesh is near target. PathPending is true from here until the Update in
    // which the search finishes.
    virtual bool SetDestination(AgentId id, Vec3 target) = 0;
    virtual bool PathPending(AgentId id) const = 0;
    virtual bool HasPath(AgentId id) const = 0;
    // Distance along the current path to its end. While a path is pending it is the straight
    // distance to the requested destination (never a false arrival); with no path it is 0.
    virtual float RemainingDistance(AgentId id) const = 0;
    // RemainingDistance(id) <= limit, answered without measuring the path where its straight
    // line alone says it is longer: the arrival test of every walker, every frame.
    virtual bool RemainingDistanceWithin(AgentId id, float limit) const {
        return RemainingDistance(id) <= limit;
    }
    // End of the path the agent follows, or followed last until a new one replaces it; the
    // agent's own position when it has none.
    virtual Vec3 PathEndPosition(AgentId id) const = 0;
    // Clears the path and any pending search; the agent brakes to a halt.
    virtual void ResetPath(AgentId id) = 0;

    // A stopped agent keeps its path but stands still at once, and others cannot push it.
    virtual void SetStopped(AgentId id, bool stopped) = 0;
    virtual bool IsStopped(AgentId id) const = 0;

    virtual void SetSpeed(AgentId id, float speed) = 0;
    virtual void SetAcceleration(AgentId id, float acceleration) = 0;
    virtual void SetStoppingDistance(AgentId id, float distance) = 0;
    virtual void SetAvoidanceQuality(AgentId id, AvoidanceQuality quality) = 0;
    virtual AgentParams Params(AgentId id) const = 0;

    // Moves the agent to the mesh point nearest position, clearing its path; false when no mesh
    // is near.
    virtual bool Warp(AgentId id, Vec3 position) = 0;
    virtual Vec3 Position(AgentId id) const = 0;
    virtual Vec3 Velocity(AgentId id) const = 0;
    // Facing about the vertical axis; it turns toward the velocity at the agent's angular speed.
    virtual Quat Rotation(AgentId id) const = 0;
};

}  // namespace sup

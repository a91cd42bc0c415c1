#pragma once
// The navigation world on Recast and Detour: a baked single-tile mesh, a crowd that steers the
// enabled agents, and a budgeted planner that finds their paths. The crowd has no notion of
// stopping distance or of a stopped agent; both are built here on top of it.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/SlotPool.h"
#include "engine/nav/CrowdWorker.h"
#include "engine/nav/DetourPointers.h"
#include "engine/nav/NavConstants.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/PathPlanner.h"
#include "engine/nav/PathRequest.h"
#include "platform/nav/NavigationWorld.h"

namespace sup::nav {

class DetourNavigationWorld final : public NavigationWorld, private PathRequestClient {
  public:
    DetourNavigationWorld() = default;
    ~DetourNavigationWorld() override;

    Result<> Bake(const NavGeometry& geometry, const NavBakeSettings& settings) override;
    bool HasNavMesh() const override {
        Settle();
        return mesh_ != nullptr;
    }
    std::optional<Vec3> SamplePosition(Vec3 position, float maxDistance) const override;
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const override;

    void SetAvoidancePredictionTime(float seconds) override;
    float AvoidancePredictionTime() const override {
        Settle();
        return predictionTime_;
    }
    void SetPathfindingIterationsPerFrame(int iterations) override;
    int PathfindingIterationsPerFrame() const override {
        Settle();
        return iterationsPerFrame_;
    }

    void Update(float dt) override;
    void StartUpdate(float dt) override;
    void FinishUpdate() override { Settle(); }
    bool UpdateInFlight() const override { return updating_; }

    AgentId AddAgent(Vec3 position, const AgentParams& params) override;
    void RemoveAgent(AgentId id) override;
    bool IsAlive(AgentId id) const override {
        Settle();
        return agents_.Find(id) != nullptr;
    }
    std::size_t LiveHandleCount() const override {
        Settle();
        return agents_.Size();
    }

    bool SetEnabled(AgentId id, bool enabled) override;
    bool IsEnabled(AgentId id) const override;

    bool SetDestination(AgentId id, Vec3 target) override;
    bool PathPending(AgentId id) const override;
    bool HasPath(AgentId id) const override;
    float RemainingDistance(AgentId id) const override;
    bool RemainingDistanceWithin(AgentId id, float limit) const override;
    Vec3 PathEndPosition(AgentId id) const override;
    void ResetPath(AgentId id) override;

    void SetStopped(AgentId id, bool stopped) override;
    bool IsStopped(AgentId id) const override;

    void SetSpeed(AgentId id, float speed) override;
    void SetAcceleration(AgentId id, float acceleration) override;
    void SetStoppingDistance(AgentId id, float distance) override;
    void SetAvoidanceQuality(AgentId id, AvoidanceQuality quality) override;
    AgentParams Params(AgentId id) const override;

    bool Warp(AgentId id, Vec3 position) override;
    Vec3 Position(AgentId id) const override;
    Vec3 Velocity(AgentId id) const override;
    Quat Rotation(AgentId id) const override;

  private:
    struct MeshPoint {
        dtPolyRef ref = 0;
        Vec3 point;
    };

    // Waits for an update still running on the worker; everything below is the caller's after it.
    void Settle() const;
    bool UpdateCanStart(float dt) const;
    void UpdateNow(float dt);

    std::optional<PathQuery> Describe(const PathTicket& ticket) override;
    bool StillWanted(const PathTicket& ticket) const override;
    void Deliver(const PathTicket& ticket, std::span<const dtPolyRef> path) override;

    NavAgent* Lookup(AgentId id, std::string_view operation);
    const NavAgent* Lookup(AgentId id, std::string_view operation) const;
    std::optional<MeshPoint> Snap(Vec3 position, const Float3& halfExtents) const;

    bool HasCrowd() const { return crowds_[0] != nullptr; }
    dtCrowd& Own(const NavAgent& agent) const { return *crowds_[static_cast<std::size_t>(agent.shard)]; }
    void StepShards(float step);
    void ShowAgentsToOtherShards();
    bool JoinCrowd(NavAgent& agent);
    void LeaveCrowd(NavAgent& agent);
    void PushParams(const NavAgent& agent);
    void HaltSteering(const NavAgent& agent);
    void ClearPath(NavAgent& agent);
    void FollowPath(NavAgent& agent, std::span<const dtPolyRef> path);
    void ApplyAvoidancePresets();
    void HoldStoppedAgents(bool hold);
    void ReadBack(float dt);
    void UpdateArrival(NavAgent& agent, const dtCrowdAgent& crowdAgent);
    // The length of the agent's path still to walk, measured once per crowd update at most.
    float MeasureRemaining(const NavAgent& agent, const dtCrowdAgent& crowdAgent) const;
    void PutAgentsOnNewMesh();

    // Destroyed in reverse order: the crowd and queries before the mesh they point into.
    NavMeshPtr mesh_;
    NavMeshQueryPtr query_;
    PathPlanner planner_;
    std::array<CrowdPtr, kCrowdShards> crowds_;
    dtQueryFilter filter_;
    SlotPool<AgentId, NavAgent> agents_;
    int agentsInCrowd_ = 0;
    int nextShard_ = 0;
    float predictionTime_ = 2.0f;
    int iterationsPerFrame_ = 100;
    // Touched by the calling thread only: whether the worker may still be updating.
    mutable bool updating_ = false;
    // Step every shard but the first, which the update's own thread steps.
    std::array<CrowdWorker, kCrowdShards - 1> shardWorkers_;
    // Last, so it is gone (its job finished) before anything the job uses.
    mutable CrowdWorker worker_;
};

}  // namespace sup::nav

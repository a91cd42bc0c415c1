#include "engine/nav/DetourNavigationWorld.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/nav/AvoidancePresets.h"
#include "engine/nav/CorridorDistance.h"
#include "engine/nav/CrowdParams.h"
#include "engine/nav/NavConstants.h"
#include "engine/nav/NavMeshBuilder.h"
#include "platform/core/Log.h"

namespace sup::nav {

DetourNavigationWorld::~DetourNavigationWorld() { Settle(); }

// Returns at once when no update was handed to the worker. Code that UpdateNow reaches, the
// planner's callbacks included, must not call this: the worker would then wait for the end of its
// own job, which never comes.
void DetourNavigationWorld::Settle() const {
    if (!updating_) return;
    worker_.Wait();
    updating_ = false;
}

Result<> DetourNavigationWorld::Bake(const NavGeometry& geometry, const NavBakeSettings& settings) {
    Settle();
    const auto failed = [](std::string why) {
        log::Error("Navigation bake failed: " + why);
        return Result<>::Failed(std::move(why));
    };
    Result<NavMeshPtr> built = BuildNavMesh(geometry, settings);
    if (!built) return failed(std::move(built.error));
    // The new mesh, query, crowds and planner stay in locals until all of them are ready, so a
    // failed bake leaves the old world as it was, paths included.
    NavMeshPtr mesh = std::move(*built.value);
    NavMeshQueryPtr query(dtAllocNavMeshQuery());
    std::array<CrowdPtr, kCrowdShards> crowds;
    for (CrowdPtr& crowd : crowds) {
        crowd.reset(dtAllocCrowd());
        if (!crowd || !crowd->init(kMaxCrowdAgents, kCrowdAgentRadius, mesh.get()))
            return failed("could not allocate the crowd");
    }
    PathPlanner planner;
    if (!query || dtStatusFailed(query->init(mesh.get(), kQueryNodes)) || !planner.Init(*mesh))
        return failed("could not allocate the crowd's queries");
    // The old crowd goes before the old mesh it steers on.
    crowds_ = std::move(crowds);
    planner_ = std::move(planner);
    query_ = std::move(query);
    mesh_ = std::move(mesh);
    // The new crowds know nothing of the prediction time set earlier, so the presets are handed
    // over again before agents join.
    ApplyAvoidancePresets();
    PutAgentsOnNewMesh();
    return Result<>::Ok();
}

void DetourNavigationWorld::PutAgentsOnNewMesh() {
    agentsInCrowd_ = 0;
    agents_.ForEach([this](AgentId, NavAgent& agent) {
        // The old seat numbers belong to crowds that are gone. They are emptied before ClearPath,
        // which would otherwise use them on the new crowds. Paths are lost in a bake, so
        // destinations must be set again; disabled agents keep their place and stay out.
        agent.seats = NavAgent::MakeEmptySeats();
        ClearPath(agent);
        if (!agent.enabled) return;
        if (!JoinCrowd(agent)) {
            log::Warning("Navigation: an agent is too far from the new mesh and was disabled");
            agent.enabled = false;
        }
    });
}

std::optional<Vec3> DetourNavigationWorld::SamplePosition(Vec3 position, float maxDistance) const {
    Settle();
    if (!IsFinite(position) || !std::isfinite(maxDistance) || maxDistance <= 0.0f) {
        log::Error("Navigation: SamplePosition needs a finite position and a distance above 0");
        return std::nullopt;
    }
    if (!query_) {
        log::Error("Navigation: SamplePosition called before a mesh was baked");
        return std::nullopt;
    }
    const std::optional<MeshPoint> hit = Snap(position, {maxDistance, maxDistance, maxDistance});
    // The search area is a box, whose corners lie farther out than maxDistance. With a maxDistance
    // of 2, a hit offset by (1.5, 0, 1.5) is about 2.12 away and is refused here.
    if (!hit || Distance(hit->point, position) > maxDistance) return std::nullopt;
    return hit->point;
}

void DetourNavigationWorld::SetAvoidancePredictionTime(float seconds) {
    Settle();
    if (!std::isfinite(seconds) || seconds <= 0.0f) {
        log::Error("Navigation: avoidance prediction time must be above 0 seconds, got " +
                   std::to_string(seconds));
        return;
    }
    // Kept even when there is no crowd yet: ApplyAvoidancePresets then does nothing, and the next
    // bake applies the value.
    predictionTime_ = seconds;
    ApplyAvoidancePresets();
}

void DetourNavigationWorld::SetPathfindingIterationsPerFrame(int iterations) {
    Settle();
    if (iterations < 1) {
        log::Error("Navigation: pathfinding iterations per frame must be at least 1, got " +
                   std::to_string(iterations));
        return;
    }
    iterationsPerFrame_ = iterations;
}

void DetourNavigationWorld::ApplyAvoidancePresets() {
    if (!HasCrowd()) return;
    for (const AvoidanceQuality quality : kAvoidanceQualitiesWithPreset) {
        const dtObstacleAvoidanceParams preset = AvoidancePreset(quality, predictionTime_);
        for (const CrowdPtr& crowd : crowds_) crowd->setObstacleAvoidanceParams(AvoidanceSlot(quality), &preset);
    }
}

bool DetourNavigationWorld::UpdateCanStart(float dt) const {
    Settle();
    // A step of 0 is allowed: the planner still searches and the records are read back, but the
    // crowd does not move and no agent turns.
    if (!std::isfinite(dt) || dt < 0.0f) {
        log::Error("Navigation: Update needs a time step of 0 or more, got " + std::to_string(dt));
        return false;
    }
    return HasCrowd();
}

void DetourNavigationWorld::Update(float dt) {
    if (UpdateCanStart(dt)) UpdateNow(dt);
}

// The job touches only the mesh, the crowd, the planner and the agents' records, and every
// other entry point settles first, so the frame can go on while the crowd moves.
void DetourNavigationWorld::StartUpdate(float dt) {
    if (!UpdateCanStart(dt)) return;
    // With few agents the update runs right here. The updating_ flag stays false, so later calls
    // have nothing to wait for.
    if (agentsInCrowd_ < kAgentsWorthAThread) {
        UpdateNow(dt);
        return;
    }
    updating_ = true;
    worker_.Start([this, dt] { UpdateNow(dt); });
}

void DetourNavigationWorld::UpdateNow(float dt) {
    // The planner goes first, so that a path it delivers is already followed in this update's
    // crowd steps.
    planner_.Update(iterationsPerFrame_, *this);
    // The crowd walks all its slots each update, taken or not: an empty crowd has nothing to do.
    if (dt > 0.0f && agentsInCrowd_ > 0) {
        // Rounding up keeps each step at or below kMaxCrowdStep, and equal parts add up to dt
        // again. A dt of 2.5 times that limit gives 3 steps of about 0.83 times the limit.
        const int steps = static_cast<int>(std::ceil(dt / kMaxCrowdStep));
        const float step = dt / static_cast<float>(steps);
        HoldStoppedAgents(true);
        for (int i = 0; i < steps; ++i) StepShards(step);
        HoldStoppedAgents(false);
    }
    ReadBack(dt);
}

void DetourNavigationWorld::StepShards(float step) {
    ShowAgentsToOtherShards();
    if (agentsInCrowd_ < kAgentsWorthAThread) {
        for (const CrowdPtr& crowd : crowds_) crowd->update(step, nullptr);
        return;
    }
    // Worker i steps crowd i + 1 and this thread steps crowd 0, so no crowd is stepped by two
    // threads. All the workers must be done before returning, because the next step copies between
    // the crowds and ReadBack reads them.
    for (std::size_t i = 0; i < shardWorkers_.size(); ++i)
        shardWorkers_[i].Start([this, i, step] { crowds_[i + 1]->update(step, nullptr); });
    crowds_[0]->update(step, nullptr);
    for (CrowdWorker& worker : shardWorkers_) worker.Wait();
}

// Where the step begins, each agent's stand-ins in the other shards take its place and motion;
// they never walk there, so the other agents steer around them and push away from them.
void DetourNavigationWorld::ShowAgentsToOtherShards() {
    agents_.ForEach([&](AgentId, NavAgent& agent) {
        if (agent.crowdIndex() < 0) return;
        const dtCrowdAgent& own = *Own(agent).getAgent(agent.crowdIndex());
        for (int s = 0; s < kCrowdShards; ++s) {
            if (s == agent.shard) continue;
            dtCrowdAgent& standIn = *crowds_[static_cast<std::size_t>(s)]->getEditableAgent(
                agent.seats[static_cast<std::size_t>(s)]);
            dtVcopy(standIn.npos, own.npos);
            dtVcopy(standIn.vel, own.vel);
            dtVcopy(standIn.dvel, own.dvel);
            standIn.state = DT_CROWDAGENT_STATE_INVALID;
        }
    });
}

// The crowd skips agents that are not walking when it moves and separates them, yet still
// sees them as neighbours: a stopped agent becomes a post the others steer around.
void DetourNavigationWorld::HoldStoppedAgents(bool hold) {
    agents_.ForEach([&](AgentId, NavAgent& agent) {
        if (!agent.stopped || agent.crowdIndex() < 0) return;
        Own(agent).getEditableAgent(agent.crowdIndex())->state =
            hold ? DT_CROWDAGENT_STATE_INVALID : DT_CROWDAGENT_STATE_WALKING;
    });
}

void DetourNavigationWorld::ReadBack(float dt) {
    agents_.ForEach([&](AgentId, NavAgent& agent) {
        if (agent.crowdIndex() < 0) return;
        const dtCrowdAgent& crowdAgent = *Own(agent).getAgent(agent.crowdIndex());
        agent.position = FromDetour(crowdAgent.npos);
        // A stopped agent reports no speed, whatever the crowd holds for it.
        agent.velocity = agent.stopped ? Vec3{} : FromDetour(crowdAgent.vel);
        if (agent.path == PathState::Following) UpdateArrival(agent, crowdAgent);

        const Vec3 v = agent.velocity;
        // A slow agent keeps its heading, as the direction of a tiny velocity says little. Height
        // is left out, so moving straight up or down does not turn it either.
        if (std::sqrt(v.x * v.x + v.z * v.z) < kTurnMinSpeed) return;
        // Yaw 0 faces +z and 90 faces +x. A velocity of (1, 0, 1) asks for 45 degrees; from yaw 0,
        // with an angular speed of 120 and a dt of 0.1, the agent turns by 12 degrees in this
        // update.
        const float target = std::atan2(v.x, v.z) * maths::Rad2Deg;
        const float step = agent.params.angularSpeed * dt;
        const float turn = maths::Clamp(maths::WrapAngle(target - agent.yawDegrees), -step, step);
        agent.yawDegrees = maths::WrapAngle(agent.yawDegrees + turn);
    });
}

// Detour has no stopping distance: once the remaining path is that short, the agent's top
// speed drops to 0 so the crowd brakes it at its acceleration, path kept. The path is measured
// only near the end: the straight line to the end is never longer than the path (up to a slack).
void DetourNavigationWorld::UpdateArrival(NavAgent& agent, const dtCrowdAgent& crowdAgent) {
    // The agent may have moved, so the length measured before no longer holds. The next call to
    // MeasureRemaining walks the corridor again.
    agent.remainingKnown = false;
    const float stop = agent.params.stoppingDistance;
    // Braking starts at the stopping distance but ends only kResumeMargin beyond it. With a
    // stopping distance of 0.5, an agent nudged slightly past 0.5 stays arrived instead of
    // switching between braking and walking.
    const float limit = agent.arrived ? stop + kResumeMargin : stop;
    const dtPathCorridor& corridor = crowdAgent.corridor;
    const bool mayBrake = dtVdist(corridor.getPos(), corridor.getTarget()) <= limit + kStraightLineSlack;
    const bool brake = mayBrake && MeasureRemaining(agent, crowdAgent) <= limit;
    // Parameters go to the crowd only when the answer changes, not on each update.
    if (brake == agent.arrived) return;
    agent.arrived = brake;
    PushParams(agent);
}

float DetourNavigationWorld::MeasureRemaining(const NavAgent& agent, const dtCrowdAgent& crowdAgent) const {
    if (!agent.remainingKnown) {
        const float remaining = DistanceAlongCorridor(*query_, crowdAgent.corridor);
        // Lengths under kEndTolerance count as 0, so an agent resting a hair short of its end
        // reports that it is there.
        agent.remaining = remaining < kEndTolerance ? 0.0f : remaining;
        agent.remainingKnown = true;
    }
    return agent.remaining;
}

std::optional<DetourNavigationWorld::MeshPoint> DetourNavigationWorld::Snap(
    Vec3 position, const Float3& halfExtents) const {
    if (!query_) return std::nullopt;
    const Float3 centre = ToDetour(position);
    MeshPoint hit;
    Float3 nearest{};
    const dtStatus status = query_->findNearestPoly(centre.data(), halfExtents.data(), &filter_,
                                                    &hit.ref, nearest.data());
    // Detour can report success without finding a polygon and then leaves the reference at 0, so
    // both are checked.
    if (dtStatusFailed(status) || hit.ref == 0) return std::nullopt;
    hit.point = FromDetour(nearest.data());
    return hit;
}

std::vector<Vec3> DetourNavigationWorld::FindPath(Vec3 from, Vec3 to) const {
    Settle();
    constexpr int kMaxPolys = 256;
    std::vector<Vec3> corners;
    const std::optional<MeshPoint> start = Snap(from, kSnapHalfExtents);
    const std::optional<MeshPoint> end = Snap(to, kSnapHalfExtents);
    // Snap finds nothing without a mesh, so past this line query_ is set.
    if (!start || !end) return corners;
    dtPolyRef polys[kMaxPolys];
    int polyCount = 0;
    const Float3 a = ToDetour(start->point), b = ToDetour(end->point);
    // Searches at once, outside the planner and its budget. Detour counts a partial path as a
    // success: if the goal cannot be reached, the corners lead to the closest polygon found.
    // Polygons and corners are each capped at kMaxPolys.
    if (dtStatusFailed(query_->findPath(start->ref, end->ref, a.data(), b.data(), &filter_, polys, &polyCount,
                                        kMaxPolys)) ||
        polyCount == 0)
        return corners;
    float straight[kMaxPolys * 3];
    int cornerCount = 0;
    if (dtStatusFailed(query_->findStraightPath(a.data(), b.data(), polys, polyCount, straight, nullptr, nullptr,
                                                &cornerCount, kMaxPolys)))
        return corners;
    for (int i = 0; i < cornerCount; ++i) corners.push_back(FromDetour(&straight[i * 3]));
    return corners;
}

bool DetourNavigationWorld::JoinCrowd(NavAgent& agent) {
    if (!HasCrowd()) return false;
    const std::optional<MeshPoint> spot = Snap(agent.position, kSnapHalfExtents);
    if (!spot) return false;
    agent.position = spot->point;
    const Float3 at = ToDetour(agent.position);
    const dtCrowdAgentParams params = MakeCrowdParams(agent);
    std::array<int, kCrowdShards> seats = NavAgent::MakeEmptySeats();
    // The agent takes a seat in every shard, walking in its own and standing in for itself
    // elsewhere. Each crowd therefore holds all the enabled agents, and kMaxCrowdAgents limits
    // their total, not the number per shard.
    for (std::size_t s = 0; s < seats.size(); ++s) {
        seats[s] = crowds_[s]->addAgent(at.data(), &params);
        if (seats[s] >= 0) continue;
        // All seats or none: if crowd s refuses, the seats already taken in crowds 0 to s - 1 are
        // given back, and the agent's record still shows no seat.
        for (std::size_t taken = 0; taken < s; ++taken) crowds_[taken]->removeAgent(seats[taken]);
        log::Error("Navigation: the crowd is full (" + std::to_string(kMaxCrowdAgents) +
                   " enabled agents)");
        return false;
    }
    // The stand-ins in the other shards are held still by every step (ShowAgentsToOtherShards).
    agent.seats = seats;
    ++agentsInCrowd_;
    agent.velocity = {};
    return true;
}

void DetourNavigationWorld::LeaveCrowd(NavAgent& agent) {
    // An agent without a seat is left alone, so leaving twice cannot lower agentsInCrowd_ twice.
    // The position stays in the record, where JoinCrowd starts from it later.
    if (agent.crowdIndex() < 0 || !HasCrowd()) return;
    for (std::size_t s = 0; s < agent.seats.size(); ++s) crowds_[s]->removeAgent(agent.seats[s]);
    agent.seats = NavAgent::MakeEmptySeats();
    --agentsInCrowd_;
    agent.velocity = {};
}

void DetourNavigationWorld::PushParams(const NavAgent& agent) {
    // The crowd works from its own copy of the parameters, so a change to the speed, stopped or
    // arrived takes effect only after this call.
    if (agent.crowdIndex() < 0 || !HasCrowd()) return;
    const dtCrowdAgentParams params = MakeCrowdParams(agent);
    // The stand-ins take the same size, so they are steered around as the agent itself.
    for (std::size_t s = 0; s < agent.seats.size(); ++s) crowds_[s]->updateAgentParameters(agent.seats[s], &params);
}

// Drops the crowd's move target; the stale desired speed would otherwise let avoidance keep the
// agent drifting.
void DetourNavigationWorld::HaltSteering(const NavAgent& agent) {
    // Uses the seat unchecked: callers must make sure that the agent is in the crowd.
    Own(agent).resetMoveTarget(agent.crowdIndex());
    Own(agent).getEditableAgent(agent.crowdIndex())->desiredSpeed = 0.0f;
}

void DetourNavigationWorld::ClearPath(NavAgent& agent) {
    agent.path = PathState::None;
    agent.arrived = false;
    agent.hasPathEnd = false;
    agent.remaining = 0.0f;
    // Without a path the distance is 0 by definition, so it is marked as known and nothing gets
    // measured.
    agent.remainingKnown = true;
    ++agent.requestSerial;  // any search still running for it is dropped
    // Comes after the fields are cleared, because MakeCrowdParams reads arrived: an agent that was
    // braking gets its top speed back here.
    if (agent.crowdIndex() >= 0 && HasCrowd()) {
        HaltSteering(agent);
        PushParams(agent);
    }
}

std::optional<PathQuery> DetourNavigationWorld::Describe(const PathTicket& ticket) {
    if (!StillWanted(ticket)) return std::nullopt;
    NavAgent& agent = *agents_.Find(ticket.agent);
    const dtCrowdAgent& crowdAgent = *Own(agent).getAgent(agent.crowdIndex());
    PathQuery query;
    // The search starts from where the agent stands now, not from where it stood when the
    // destination was set.
    query.startRef = crowdAgent.corridor.getFirstPoly();
    std::copy(crowdAgent.npos, crowdAgent.npos + 3, query.start.begin());
    query.endRef = agent.destinationRef;
    query.end = ToDetour(agent.destination);
    if (query.startRef == 0) {
        log::Warning("Navigation: an agent is off the mesh and cannot search a path");
        // Ends the pending state, or callers would wait for a path that is not coming.
        agent.path = PathState::None;
        return std::nullopt;
    }
    return query;
}

bool DetourNavigationWorld::StillWanted(const PathTicket& ticket) const {
    const NavAgent* agent = agents_.Find(ticket.agent);
    // Each new destination or cleared path raises the serial. After two destinations in a row with
    // serials 5 and 6, the ticket with 5 no longer matches and its result is dropped. A removed or
    // disabled agent fails the other checks.
    return agent && agent->requestSerial == ticket.serial && agent->path == PathState::Pending &&
           agent->crowdIndex() >= 0 && HasCrowd();
}

void DetourNavigationWorld::Deliver(const PathTicket& ticket, std::span<const dtPolyRef> path) {
    if (!StillWanted(ticket)) return;
    NavAgent& agent = *agents_.Find(ticket.agent);
    if (path.empty()) {
        const Vec3 d = agent.destination;
        log::Warning("Navigation: no path found to (" + std::to_string(d.x) + ", " +
                     std::to_string(d.y) + ", " + std::to_string(d.z) + ")");
        agent.path = PathState::None;
        agent.remaining = 0.0f;
        agent.remainingKnown = true;
        return;
    }
    // The agent drifted onto another polygon while braking for the search: search again from
    // where it is now.
    if (path.front() != Own(agent).getAgent(agent.crowdIndex())->corridor.getFirstPoly()) {
        // The agent stays pending under the same serial, so the repeated ticket still counts as
        // wanted. A corridor has to begin at the polygon the agent stands on, which is why the old
        // result cannot be used.
        planner_.Request(ticket);
        return;
    }
    FollowPath(agent, path);
}

// Hands the finished path straight to the crowd agent, bypassing the crowd's own planner whose
// search budget cannot be set.
void DetourNavigationWorld::FollowPath(NavAgent& agent, std::span<const dtPolyRef> path) {
    dtCrowdAgent& crowdAgent = *Own(agent).getEditableAgent(agent.crowdIndex());
    Float3 end = ToDetour(agent.destination);
    if (path.back() != agent.destinationRef) {
        // Partial path: aim for the closest point of the last polygon reached.
        Float3 nearest{};
        if (dtStatusSucceed(
                query_->closestPointOnPoly(path.back(), end.data(), nearest.data(), nullptr))) {
            end = nearest;
        }
    }
    crowdAgent.corridor.setCorridor(end.data(), path.data(), static_cast<int>(path.size()));
    // Drops the walls gathered for the earlier corridor, so the crowd collects them afresh.
    crowdAgent.boundary.reset();
    crowdAgent.partial = false;
    // Naming the last polygon reached as the target makes even a partial path look complete. With
    // the real destination here, the crowd would see a mismatch near the end of the path and start
    // a search of its own.
    crowdAgent.targetRef = path.back();
    dtVcopy(crowdAgent.targetPos, end.data());
    crowdAgent.targetPathqRef = DT_PATHQ_INVALID;
    crowdAgent.targetReplan = false;
    crowdAgent.targetReplanTime = 0.0f;
    crowdAgent.targetState = DT_CROWDAGENT_TARGET_VALID;

    agent.path = PathState::Following;
    agent.arrived = false;
    agent.pathEnd = FromDetour(end.data());
    agent.hasPathEnd = true;
    // Measured right away, so an agent already within its stopping distance gets a top speed of 0
    // instead of setting off first.
    UpdateArrival(agent, crowdAgent);
    PushParams(agent);
}

}  // namespace sup::nav

#include "platform/scene/NavigationAgent.h"

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Services.h"
#include "platform/core/World.h"
#include "platform/nav/NavigationWorld.h"

namespace sup {

NavigationWorld* NavigationAgent::nav() const { return world().services().navigation; }

void NavigationAgent::Join() {
    NavigationWorld* n = nav();
    if (!n) return;
    if (agent_.IsValid() && n->IsAlive(agent_)) {
        n->SetEnabled(agent_, true);
        n->Warp(agent_, transform().position());
        return;
    }
    agent_ = n->AddAgent(transform().position(), params);
}

void NavigationAgent::OnEnable() { Join(); }

void NavigationAgent::OnDisable() {
    if (NavigationWorld* n = nav(); n && agent_.IsValid()) n->SetEnabled(agent_, false);
}

void NavigationAgent::OnDestroy() {
    if (NavigationWorld* n = nav(); n && agent_.IsValid()) n->RemoveAgent(agent_);
    agent_ = {};
}

bool NavigationAgent::SetDestination(Vec3 target) {
    destination_ = target;
    NavigationWorld* n = nav();
    return n && agent_.IsValid() && n->SetDestination(agent_, target);
}

bool NavigationAgent::isStopped() const {
    NavigationWorld* n = nav();
    return n && agent_.IsValid() && n->IsStopped(agent_);
}

void NavigationAgent::SetStopped(bool stopped) {
    if (NavigationWorld* n = nav(); n && agent_.IsValid()) n->SetStopped(agent_, stopped);
}

void NavigationAgent::SetSpeed(float speed) {
    params.speed = speed;
    if (NavigationWorld* n = nav(); n && agent_.IsValid()) n->SetSpeed(agent_, speed);
}

void NavigationAgent::SetAcceleration(float acceleration) {
    params.acceleration = acceleration;
    if (NavigationWorld* n = nav(); n && agent_.IsValid()) n->SetAcceleration(agent_, acceleration);
}

void NavigationAgent::SetStoppingDistance(float distance) {
    params.stoppingDistance = distance;
    if (NavigationWorld* n = nav(); n && agent_.IsValid()) n->SetStoppingDistance(agent_, distance);
}

void NavigationAgent::SetAvoidanceQuality(AvoidanceQuality quality) {
    params.avoidanceQuality = quality;
    if (NavigationWorld* n = nav(); n && agent_.IsValid()) n->SetAvoidanceQuality(agent_, quality);
}

float NavigationAgent::remainingDistance() const {
    NavigationWorld* n = nav();
    return n && agent_.IsValid() ? n->RemainingDistance(agent_) : 0.0f;
}

bool NavigationAgent::remainingDistanceWithin(float limit) const {
    NavigationWorld* n = nav();
    return n && agent_.IsValid() ? n->RemainingDistanceWithin(agent_, limit) : 0.0f <= limit;
}

bool NavigationAgent::pathPending() const {
    NavigationWorld* n = nav();
    return n && agent_.IsValid() && n->PathPending(agent_);
}

bool NavigationAgent::hasPath() const {
    NavigationWorld* n = nav();
    return n && agent_.IsValid() && n->HasPath(agent_);
}

Vec3 NavigationAgent::pathEndPosition() const {
    NavigationWorld* n = nav();
    return n && agent_.IsValid() ? n->PathEndPosition(agent_) : transform().position();
}

void NavigationAgent::ResetPath() {
    if (NavigationWorld* n = nav(); n && agent_.IsValid()) n->ResetPath(agent_);
}

bool NavigationAgent::Warp(Vec3 position) {
    NavigationWorld* n = nav();
    if (!n || !agent_.IsValid() || !n->Warp(agent_, position)) return false;
    PullPose();
    return true;
}

Vec3 NavigationAgent::velocity() const {
    NavigationWorld* n = nav();
    return n && agent_.IsValid() ? n->Velocity(agent_) : Vec3{};
}

Vec3 NavigationAgent::nextPosition() const {
    NavigationWorld* n = nav();
    return n && agent_.IsValid() ? n->Position(agent_) : transform().position();
}

void NavigationAgent::PullPose() {
    NavigationWorld* n = nav();
    if (!n || !agent_.IsValid() || !n->IsEnabled(agent_)) return;
    if (updateRotation)
        transform().SetPositionAndRotation(n->Position(agent_), n->Rotation(agent_));
    else
        transform().SetPosition(n->Position(agent_));
}

namespace navigation {

namespace {

void PullPoses(World& world) {
    world.ForEachComponent<NavigationAgent>([](NavigationAgent& agent) {
        if (agent.isActiveAndEnabled()) agent.PullPose();
    });
}

}  // namespace

// The crowd moves after the updates. A small crowd is moved at once and its agents' objects take
// their new poses before the frame is drawn and heard. A crowd large enough for threads of its
// own moves on through the late updates, the drawing and the next frame's physics steps, and its
// agents take their poses before that frame's updates: those see what they would have seen, and
// only the picture, the sound and the physics show the agents a frame behind. Any other call
// into the navigation world waits for the crowd, so every answer is the same on any machine.
void InstallNavigationSystem(World& world) {
    auto posesDue = std::make_shared<bool>(false);
    world.AddSystem(FramePhase::AfterUpdate, [posesDue](World& w, float dt) {
        NavigationWorld* n = w.services().navigation;
        if (!n) return;
        n->StartUpdate(dt);
        *posesDue = n->UpdateInFlight();
    });
    world.AddSystem(FramePhase::Draw, [posesDue](World& w, float) {
        if (*posesDue || !w.services().navigation) return;
        PullPoses(w);
    });
    world.AddSystem(FramePhase::BeforeUpdate, [posesDue](World& w, float) {
        if (!*posesDue) return;
        *posesDue = false;
        if (NavigationWorld* n = w.services().navigation) n->FinishUpdate();
        PullPoses(w);
    });
}

void SetAvoidancePredictionTime(World& world, float seconds) {
    if (NavigationWorld* n = world.services().navigation) n->SetAvoidancePredictionTime(seconds);
}

void SetPathfindingIterationsPerFrame(World& world, int iterations) {
    if (NavigationWorld* n = world.services().navigation) n->SetPathfindingIterationsPerFrame(iterations);
}

}  // namespace navigation

}  // namespace sup

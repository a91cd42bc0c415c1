#include "platform/scene/NavigationAgent.h"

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

void NavigationAgent::PullPose() {
    NavigationWorld* n = nav();
    if (!n || !agent_.IsValid() || !n->IsEnabled(agent_)) return;
    if (updateRotation)
        transform().SetPositionAndRotation(n->Position(agent_), n->Rotation(agent_));
    else
        transform().SetPosition(n->Position(agent_));
}

namespace navigation {

// The crowd moves while the late updates run; the agents' objects take their new poses once it
// is done, before the frame is drawn and heard.
void InstallNavigationSystem(World& world) {
    world.AddSystem(FramePhase::AfterUpdate, [](World& w, float dt) {
        if (NavigationWorld* n = w.services().navigation) n->StartUpdate(dt);
    });
    world.AddSystem(FramePhase::Draw, [](World& w, float) {
        NavigationWorld* n = w.services().navigation;
        if (!n) return;
        n->FinishUpdate();
        w.ForEachComponent<NavigationAgent>([](NavigationAgent& agent) {
            if (agent.isActiveAndEnabled()) agent.PullPose();
        });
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

#pragma once
// A walking agent on the navigation mesh. It moves its object and turns it to face where it
// walks; the settings mirror what the customers steer: destination, stopped mark, speed,
// acceleration, stopping distance and avoidance quality.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/nav/AgentId.h"
#include "platform/nav/AgentParams.h"

namespace sup {

class NavigationWorld;
class World;

class NavigationAgent : public Component {
public:
    AgentParams params;     // applied when the agent joins the mesh; use the setters after
    bool updateRotation = true;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool SetDestination(Vec3 target);
    Vec3 destination() const { return destination_; }
    bool isStopped() const;
    void SetStopped(bool stopped);
    float speed() const { return params.speed; }
    void SetSpeed(float speed);
    void SetAcceleration(float acceleration);
    float stoppingDistance() const { return params.stoppingDistance; }
    void SetStoppingDistance(float distance);
    void SetAvoidanceQuality(AvoidanceQuality quality);
    float remainingDistance() const;
    // remainingDistance() <= limit, without measuring a path that is plainly longer.
    bool remainingDistanceWithin(float limit) const;
    bool pathPending() const;
    bool hasPath() const;
    Vec3 pathEndPosition() const;
    void ResetPath();
    bool Warp(Vec3 position);
    Vec3 velocity() const;
    // Where the agent stands in the navigation world; its object is moved there once a frame.
    Vec3 nextPosition() const;
    bool isOnNavMesh() const { return agent_.IsValid(); }
    // Copies the agent's place to the object (the navigation system calls it every frame).
    void PullPose();

private:
    NavigationWorld* nav() const;
    void Join();
    AgentId agent_;
    Vec3 destination_;
};

namespace navigation {
// Advances the agents once a frame after the updates and moves their objects.
void InstallNavigationSystem(World& world);
void SetAvoidancePredictionTime(World& world, float seconds);
void SetPathfindingIterationsPerFrame(World& world, int iterations);
}  // namespace navigation

}  // namespace sup
